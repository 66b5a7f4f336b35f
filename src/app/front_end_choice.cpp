// The choice of the front end from the options and the environment.
#include "app/front_end_choice.h"

namespace quillon {

FrontEndKind chooseFrontEnd(const PlatformOptions& options, const FrontEndEnvironment& env) {
    if (options.keysFile) return FrontEndKind::headless;
    switch (options.frontEnd) {
        case FrontEndRequest::terminal:
            return FrontEndKind::terminal;
        case FrontEndRequest::window:
            return env.windowBuilt ? FrontEndKind::window : FrontEndKind::terminal;
        case FrontEndRequest::automatic:
            break;
    }
    if (!env.stdinIsTerminal) return FrontEndKind::headless;
    if (env.displayAvailable && env.windowBuilt) return FrontEndKind::window;
    return FrontEndKind::terminal;
}

}  // namespace quillon
