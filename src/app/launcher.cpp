// Launching a run: the platform options, the front end, the run, the final hold and dumps.
#include "app/launcher.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/app_texts.h"
#include "app/check_run.h"
#include "app/frame_font.h"
#include "app/front_end_start.h"
#include "app/module_loader.h"
#include "app/process_name.h"
#include "app/program.h"
#include "app/window_loader.h"
#include "platform/catalog/catalog.h"
#include "platform/front_ends/headless_front_end.h"
#include "platform/front_ends/platform_options.h"

namespace quillon {

namespace {

// True when an environment variable is set and not empty.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// The exit code of a command line that needs no front end: a wrong platform
// word, --help, --version or --check; nothing for a run.
std::optional<int> answerWithoutRun(const SplitCommandLine& split, std::string_view language) {
    const PlatformOptions& options = split.options;
    if (!split.error.empty()) {
        std::cerr << kProcessName << split.error << "\n";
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
    if (!options.check) return std::nullopt;
    Catalog texts;
    texts.loadLanguage(language);
    const int code = runCheck(split.systemWords, texts, options.quiet, std::cout);
    std::cout.flush();
    return code;
}

// What the front-end choice sees of this process: its standard input, a
// display, and the window module found for it (`windowModule`).
FrontEndEnvironment environment(const std::string& windowModule) {
    return {isatty(STDIN_FILENO) != 0, envSet("DISPLAY") || envSet("WAYLAND_DISPLAY"),
            !windowModule.empty()};
}

// The dumps asked for, written after a window or terminal run (the headless
// front end writes its own); false when one cannot be written.
bool writeDumpsAfterRun(const StartedFrontEnd& started, const PlatformOptions& options,
                        Program& program, FrameFont& font) {
    if (started.headless != nullptr) return started.headless->dumpsWritten();
    const DumpRequests dumps = dumpRequests(options);
    if (!dumps.any()) return true;
    if (dumps.frame) font.load();
    std::string error;
    if (writeDumps(dumps, program.console().screen(), program.graphics(), font.get(), error,
                   &program.pictures())) {
        return true;
    }
    std::cerr << kProcessName << error;
    return false;
}

// Ends a run that gave `code`: the last screen held in view, the front end
// finished, the window's text left standing and the dumps; the exit code.
int endRun(const StartedFrontEnd& started, const PlatformOptions& options, Program& program,
           FrameFont& font, int code) {
    // A run that ends with a message (a fatal exit, a failure) leaves it in
    // view; after the quit procedure or STOP the user is done with the screen.
    if (code != exit_code::quit && code != exit_code::stopKey) {
        started.frontEnd->holdLastScreen(options.finalWait);
    }
    started.frontEnd->finish();
    // The window leaves the text standing where the program was started, as
    // the terminal does (the headless front end has written its own).
    if (started.kind == FrontEndKind::window) {
        const TextScreen& text = program.console().screen();
        std::cout << screenTextRows(text, rowsUpToCursor(text));
        std::cout.flush();
    }
    // A dump that cannot be written ends the run with its own exit code, so
    // that a script never takes a missing dump for a good run.
    return writeDumpsAfterRun(started, options, program, font) ? code : exit_code::dumpFailed;
}

// The program run on a front end in the current directory; the exit code.
int runOnFrontEnd(const SplitCommandLine& split, std::string_view language) {
    const PlatformOptions& options = split.options;
    // The window module is looked for only; it is loaded (and SDL with it)
    // when the window is chosen.
    const std::string windowModule = findWindowModule(executableDirectory());
    Program program(".");
    program.setLanguage(language);
    FrameFont font(options);
    const StartedFrontEnd started =
        startFrontEnd(program, options, environment(windowModule), windowModule, font, std::cerr);
    if (!started.frontEnd) return exit_code::frontEndFailed;
    started.frontEnd->setPictures(&program.pictures());
    program.setInputSource(started.frontEnd.get());
    program.setUnpackAgain(options.unpackAgain);
    const int code = program.run(split.systemWords);
    return endRun(started, options, program, font, code);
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
    const std::string_view language =
        languageCode(split.options.language, std::getenv("QUILLON_LANG"));
    const std::optional<int> answered = answerWithoutRun(split, language);
    const int code = answered ? *answered : runOnFrontEnd(split, language);
    // Text that never reached standard output (a full disk, a device that
    // takes nothing) is no good run: it ends as a dump that cannot be written.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << kProcessName << "cannot write standard output\n";
        return exit_code::dumpFailed;
    }
    return code;
}

}  // namespace quillon
