// Making the window front end from its module, so that SDL is loaded only by a run that shows a
// window.
#pragma once

#include <memory>
#include <string>

namespace quillon {

class Font;
class FrontEnd;
class GraphicsPort;
class RunControl;
class TextScreen;

// The window module for an executable in `executableDir` (see findModule);
// empty when there is none (a build without SDL2, or a partial install).
std::string findWindowModule(const std::string& executableDir);

// Loads the module at `path` and makes the window front end (see
// makeWindowFrontEnd); null with `why` set when the module cannot be loaded
// (SDL2 missing on this system, say).
std::unique_ptr<FrontEnd> loadWindowFrontEnd(const std::string& path, RunControl& run,
                                             const TextScreen& text, const GraphicsPort& graphics,
                                             const Font& font, int scale, std::string& why);

}  // namespace quillon
