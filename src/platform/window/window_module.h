// The window front end as a module of its own, loaded only when a window is used: its entry.
#pragma once

namespace quillon {

class Font;
class FrontEnd;
class GraphicsPort;
class RunControl;
class TextScreen;

// The file name of the module: beside the executable in the build tree, in
// the library directory's quillon/ folder when installed.
inline constexpr const char* windowModuleFileName = "quillon-window.so";

// The name of the function the module offers, and its type: it makes the
// window front end (as makeWindowFrontEnd does); the caller owns the result.
// The number in the name changes whenever the type or the classes handed
// over change, so a stale module is refused rather than misused.
inline constexpr const char* windowModuleEntryName = "quillon_window_front_end_1";
using WindowModuleEntry = FrontEnd* (*)(RunControl& run, const TextScreen& text,
                                        const GraphicsPort& graphics, const Font& font, int scale);

}  // namespace quillon
