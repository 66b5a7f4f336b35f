// Launching a run: options, front-end choice with its fall-backs, the run, the final dumps.
#include "app/launcher.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "app/app_texts.h"
#include "app/front_end_choice.h"
#include "app/program.h"
#include "platform/dumps.h"
#include "platform/font.h"
#include "platform/headless_front_end.h"
#include "platform/platform_options.h"
#include "platform/terminal_front_end.h"
#include "platform/window_front_end.h"

namespace quillon {

namespace {

// The message prefix of the process on standard error.
constexpr const char* kName = "quillon: ";

// True when an environment variable is set and not empty.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Reads a whole stream.
std::string readAll(std::istream& in) {
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads the font of the frame; false with a message on standard error.
bool loadFont(const PlatformOptions& options, Font& font, bool quiet) {
    const std::string path = options.fontFile.value_or(QUILLON_DEFAULT_FONT);
    if (font.load(path)) return true;
    if (!quiet) {
        std::cerr << kName << "cannot load the font " << path << ": " << font.error()
                  << " (install the unifont package or give --font=FILE)\n";
    }
    return false;
}

}  // namespace

std::string helpText() {
    std::string out = "Usage: quillon [platform options] [parameters]\n\n";
    out += platformOptionsHelp();
    out += "\n";
    out += keyMappingHelp();
    out += "\nThe program's own parameters:\n";
    for (std::string_view line : usageLinesUtf8()) {
        out += line;
        out += '\n';
    }
    return out;
}

int launch(const std::vector<std::string>& args) {
    const SplitCommandLine split = splitCommandLine(args);
    const PlatformOptions& options = split.options;
    if (!split.error.empty()) {
        std::cerr << kName << split.error << "\n";
        return exit_code::frontEndFailed;
    }
    if (options.help) {
        std::cout << helpText();
        return 0;
    }
    if (options.version) {
        std::cout << "Quillon ver.0.01 [94.01.04]\n";
        return 0;
    }

    const FrontEndEnvironment env{isatty(STDIN_FILENO) != 0,
                                  envSet("DISPLAY") || envSet("WAYLAND_DISPLAY"),
                                  windowFrontEndBuilt()};
    FrontEndKind kind = chooseFrontEnd(options, env);
    if (options.frontEnd == FrontEndRequest::window && !env.windowBuilt) {
        std::cerr << kName << "this build has no window front end (SDL2); using the terminal\n";
    }
    const DumpRequests dumps{options.screenDump, options.frameDump, options.graphicsDump};

    Program program(".");
    RunControl& run = program.runControl();
    const TextScreen& text = program.console().screen();
    Font font;
    bool fontLoaded = false;
    std::unique_ptr<FrontEnd> frontEnd;
    bool windowRefused = false;  // --window asked for a window that cannot open

    if (kind == FrontEndKind::window) {
        const bool asked = options.frontEnd == FrontEndRequest::window;
        fontLoaded = loadFont(options, font, false);
        std::string why = font.error();
        // Without a choice of the user's, a window is only a real one: SDL would
        // otherwise fall back to its off-screen driver and wait for keys no one
        // can type.
        setenv("SDL_VIDEODRIVER", "x11,wayland", 0);
        if (fontLoaded) {
            frontEnd = makeWindowFrontEnd(run, text, program.graphics(), font, options.scale);
            if (frontEnd && !frontEnd->start()) {
                why = frontEnd->error();
                frontEnd.reset();
            }
        }
        if (!frontEnd) {
            if (asked) {
                std::cerr << kName << "cannot open the window: " << why << "\n";
                program.graphics().setOpenFails(true);
                windowRefused = true;
            } else {
                std::cerr << kName << "cannot open a window (" << why << "); using the terminal\n";
            }
            kind = env.stdinIsTerminal ? FrontEndKind::terminal : FrontEndKind::headless;
        }
    }
    if (kind == FrontEndKind::terminal) {
        frontEnd = std::make_unique<TerminalFrontEnd>(run, text, std::cout);
        if (!frontEnd->start()) {
            if (!windowRefused) {
                std::cerr << kName << frontEnd->error() << "\n";
                return exit_code::frontEndFailed;
            }
            kind = FrontEndKind::headless;  // the driver error then goes to standard output
        }
    }
    if (kind == FrontEndKind::headless) {
        std::string script;
        std::string source = "standard input";
        if (options.keysFile) {
            source = *options.keysFile;
            std::ifstream in(*options.keysFile, std::ios::binary);
            if (!in) {
                std::cerr << kName << "cannot read the key script " << source << "\n";
                return exit_code::frontEndFailed;
            }
            script = readAll(in);
        } else if (!windowRefused) {
            script = readAll(std::cin);
        }
        if (dumps.frame && !fontLoaded) {
            fontLoaded = loadFont(options, font, false);
            if (!fontLoaded) return exit_code::frontEndFailed;
        }
        frontEnd = std::make_unique<HeadlessFrontEnd>(run, text, program.graphics(),
                                                      fontLoaded ? &font : nullptr, dumps,
                                                      std::move(script), std::cout, std::cerr);
        if (!frontEnd->start()) {
            std::cerr << kName << source << ": " << frontEnd->error() << "\n";
            return exit_code::frontEndFailed;
        }
    }

    program.setInputSource(frontEnd.get());
    const int code = program.run(split.systemWords);
    frontEnd->finish();
    // The window leaves the text standing where the program was started, as
    // the terminal does (the headless front end has written its own).
    if (kind == FrontEndKind::window) {
        std::cout << screenTextRows(text, rowsUpToCursor(text));
        std::cout.flush();
    }
    if (kind != FrontEndKind::headless && dumps.any()) {
        if (dumps.frame && !fontLoaded) fontLoaded = loadFont(options, font, false);
        std::string error;
        if (!writeDumps(dumps, text, program.graphics(), fontLoaded ? &font : nullptr, error)) {
            std::cerr << kName << error;
        }
    }
    return code;
}

}  // namespace quillon
