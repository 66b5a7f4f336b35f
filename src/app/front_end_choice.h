// Which front end shows the run: headless, window or terminal.
#pragma once

#include "platform/front_ends/platform_options.h"

namespace quillon {

enum class FrontEndKind { headless, window, terminal };

// What the choice depends on besides the options.
struct FrontEndEnvironment {
    bool stdinIsTerminal = true;
    bool displayAvailable = false;  // DISPLAY or WAYLAND_DISPLAY set
    bool windowBuilt = false;       // the build has SDL2
};

// A key script (--keys) always runs headless; an explicit --terminal or
// --window is taken next; otherwise a standard input that is not a terminal
// is read as the key script; otherwise the window when a display is there
// and the build can open one, else the terminal. (--window without SDL2 is
// reported by the caller, which then uses the terminal.)
FrontEndKind chooseFrontEnd(const PlatformOptions& options, const FrontEndEnvironment& env);

}  // namespace quillon
