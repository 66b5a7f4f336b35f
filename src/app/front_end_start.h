// Starting the front end a run shows on, with its two fall-backs: a window that cannot open
// gives way to the terminal (or to a key script on standard input), and a refused --window whose
// terminal cannot start either runs headless.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/front_end_choice.h"
#include "platform/front_ends/front_end.h"

namespace quillon {

class FrameFont;
class HeadlessFrontEnd;
class Program;

// The front end that started, and of which kind.
struct StartedFrontEnd {
    std::unique_ptr<FrontEnd> frontEnd;          // null: none could start
    FrontEndKind kind = FrontEndKind::headless;  // the kind that started
    HeadlessFrontEnd* headless = nullptr;        // the front end, when it is the headless one
};

// Chooses the front end (chooseFrontEnd), starts it on the program's
// machine and falls back as above; every failure and fall-back is told on
// `errors` after the process's name. A --window that cannot open leaves the
// graphics screen refusing to open, as a machine without one would. The
// window is loaded from `windowModule`.
StartedFrontEnd startFrontEnd(Program& program, const PlatformOptions& options,
                              const FrontEndEnvironment& env, const std::string& windowModule,
                              FrameFont& font, std::ostream& errors);

}  // namespace quillon
