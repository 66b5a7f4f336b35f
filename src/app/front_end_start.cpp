// The start of the chosen front end and its fall-backs.
#include "app/front_end_start.h"

#include <cstdlib>
#include <iostream>

#include "app/frame_font.h"
#include "app/key_script_source.h"
#include "app/pictures_loader.h"
#include "app/process_name.h"
#include "app/program.h"
#include "app/window_loader.h"
#include "platform/front_ends/headless_front_end.h"
#include "platform/terminal/terminal_front_end.h"

namespace quillon {

namespace {

// Opens the window from the window module; null with the reason when it cannot.
std::unique_ptr<FrontEnd> startWindow(Program& program, const PlatformOptions& options,
                                      const std::string& module, FrameFont& font,
                                      std::string& why) {
    if (!font.load()) {
        why = font.why();
        return nullptr;
    }
    // Unless the user chose a video driver, only a real display will do: SDL
    // would otherwise fall back to its off-screen driver and wait for keys
    // that no one can type.
    setenv("SDL_VIDEODRIVER", "x11,wayland", 0);
    std::unique_ptr<FrontEnd> window =
        loadWindowFrontEnd(module, program.runControl(), program.console().screen(),
                           program.graphics(), font.font(), options.scale, why);
    if (!window) return nullptr;
    if (!window->start()) {
        why = window->error();
        return nullptr;
    }
    return window;
}

// The terminal front end with the graphics screen's pictures, not yet started.
std::unique_ptr<FrontEnd> makeTerminal(Program& program, const PlatformOptions& options) {
    auto terminal = std::make_unique<TerminalFrontEnd>(program.runControl(),
                                                       program.console().screen(), std::cout);
    terminal->setGraphicsPictures(&program.graphics(), picturesLoader(options.pictures));
    return terminal;
}

// The headless front end on the key script, started; null when the script
// or the frame dump's font cannot be read, or the script is wrong (told on
// `errors`). Standard input is the script only when `fromStdin`.
std::unique_ptr<HeadlessFrontEnd> startHeadless(Program& program, const PlatformOptions& options,
                                                bool fromStdin, FrameFont& font,
                                                std::ostream& errors) {
    KeyScriptText script = readKeyScript(options, fromStdin);
    if (!script.ok) {
        errors << kProcessName << "cannot read the key script " << script.source << " ("
               << script.why << ")\n";
        return nullptr;
    }
    const DumpRequests dumps = dumpRequests(options);
    if (dumps.frame && !font.load()) {
        errors << kProcessName << font.why() << "\n";
        return nullptr;
    }
    auto headless = std::make_unique<HeadlessFrontEnd>(
        program.runControl(), program.console().screen(), program.graphics(), font.get(), dumps,
        std::move(script.text), std::cout, errors);
    if (!headless->start()) {
        errors << kProcessName << script.source << ": " << headless->error() << "\n";
        return nullptr;
    }
    return headless;
}

// The window when it opens; otherwise tells why and turns `started` to the
// terminal (or headless, for a standard input that is no terminal). True
// when the window was asked for by --window and refused.
bool tryWindow(Program& program, const PlatformOptions& options, const FrontEndEnvironment& env,
               const std::string& windowModule, FrameFont& font, StartedFrontEnd& started,
               std::ostream& errors) {
    std::string why;
    started.frontEnd = startWindow(program, options, windowModule, font, why);
    if (started.frontEnd) return false;
    started.kind = env.stdinIsTerminal ? FrontEndKind::terminal : FrontEndKind::headless;
    if (options.frontEnd != FrontEndRequest::window) {
        errors << kProcessName << "cannot open a window (" << why << "); using the terminal\n";
        return false;
    }
    errors << kProcessName << "cannot open the window: " << why << "\n";
    program.graphics().setOpenFails(true);
    return true;
}

}  // namespace

StartedFrontEnd startFrontEnd(Program& program, const PlatformOptions& options,
                              const FrontEndEnvironment& env, const std::string& windowModule,
                              FrameFont& font, std::ostream& errors) {
    StartedFrontEnd started;
    started.kind = chooseFrontEnd(options, env);
    if (options.frontEnd == FrontEndRequest::window && !env.windowBuilt) {
        errors << kProcessName << "this build has no window front end (SDL2); using the terminal\n";
    }
    bool windowRefused = false;  // --window asked for a window that cannot open
    if (started.kind == FrontEndKind::window) {
        windowRefused = tryWindow(program, options, env, windowModule, font, started, errors);
    }
    if (started.kind == FrontEndKind::terminal) {
        started.frontEnd = makeTerminal(program, options);
        if (!started.frontEnd->start()) {
            if (!windowRefused) {
                errors << kProcessName << started.frontEnd->error() << "\n";
                return {};
            }
            started.kind = FrontEndKind::headless;  // the driver error then goes to standard output
        }
    }
    if (started.kind == FrontEndKind::headless) {
        std::unique_ptr<HeadlessFrontEnd> headless =
            startHeadless(program, options, !windowRefused, font, errors);
        started.headless = headless.get();
        started.frontEnd = std::move(headless);
        if (!started.frontEnd) return {};
    }
    return started;
}

}  // namespace quillon
