// Finding and loading the window module, so that SDL is loaded only by a run that shows a window.
#pragma once

#include <memory>
#include <string>

namespace quillon {

class Font;
class FrontEnd;
class GraphicsPort;
class RunControl;
class TextScreen;

// The directory the running executable lives in (empty when unknown).
std::string executableDirectory();

// The window module for an executable in `executableDir`: beside it (the
// build tree), else in the installed library folder relative to it. Empty
// when there is none (a build without SDL2, or a partial install).
std::string findWindowModule(const std::string& executableDir);

// Loads the module at `path` and makes the window front end (see
// makeWindowFrontEnd); null with `why` set when the module cannot be loaded
// (SDL2 missing on this system, say). The module stays loaded for the life
// of the process.
std::unique_ptr<FrontEnd> loadWindowFrontEnd(const std::string& path, RunControl& run,
                                             const TextScreen& text, const GraphicsPort& graphics,
                                             const Font& font, int scale, std::string& why);

}  // namespace quillon
