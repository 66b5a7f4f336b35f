// Launching a run: options, front-end choice with its fall-backs, the run, the final dumps.
#include "app/launcher.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/app_texts.h"
#include "app/check_run.h"
#include "app/front_end_choice.h"
#include "app/module_loader.h"
#include "app/pictures_loader.h"
#include "app/program.h"
#include "app/window_loader.h"
#include "platform/catalog/catalog.h"
#include "platform/front_ends/dumps.h"
#include "platform/front_ends/font.h"
#include "platform/front_ends/headless_front_end.h"
#include "platform/front_ends/platform_options.h"
#include "platform/front_ends/terminal_front_end.h"

namespace quillon {

namespace {

// The message prefix of the process on standard error.
constexpr const char* kName = "quillon: ";

// True when an environment variable is set and not empty.
bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// The longest key script read: far more than any edit needs, and an end for
// a standard input that never stops (such as /dev/zero).
constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// Reads a whole stream; false when it is longer than a key script may be.
bool readAll(std::istream& in, std::string& out) {
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        out.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (out.size() > kMaxScriptBytes) return false;
    }
    return true;
}

// The font of the window and the frame dump (an empty font until loaded).
class FrameFont {
  public:
    explicit FrameFont(const PlatformOptions& options)
        : path_(options.fontFile.value_or(QUILLON_DEFAULT_FONT)) {
        font_.setTextBacking(!options.plainText);
    }
    // Loads the font once; false with why() set when it cannot.
    bool load() {
        if (!tried_) {
            tried_ = true;
            loaded_ = font_.load(path_);
        }
        return loaded_;
    }
    const Font* get() const { return loaded_ ? &font_ : nullptr; }
    const Font& font() const { return font_; }
    std::string why() const {
        return "cannot load the font " + path_ + ": " + font_.error() +
               " (install the unifont package or give --font=FILE)";
    }

  private:
    std::string path_;
    Font font_;
    bool tried_ = false;
    bool loaded_ = false;
};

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

// The key script of a headless run: the --keys file, standard input, or none;
// false with the reason when it cannot be read, is a folder or is too long.
bool readScript(const PlatformOptions& options, bool fromStdin, std::string& script,
                std::string& source, std::string& why) {
    source = options.keysFile.value_or("standard input");
    why = "missing, or over 64 MiB";
    if (options.keysFile) {
        std::error_code ec;
        if (std::filesystem::is_directory(*options.keysFile, ec)) {
            why = "it is a folder";
            return false;
        }
        std::ifstream in(*options.keysFile, std::ios::binary);
        return in && readAll(in, script);
    }
    return !fromStdin || readAll(std::cin, script);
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

namespace {

// The whole run of launch, without the last check of standard output.
int runProcess(const std::vector<std::string>& args) {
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
    const std::string_view language = languageCode(options.language, std::getenv("QUILLON_LANG"));
    if (options.check) {
        Catalog texts;
        texts.loadLanguage(language);
        const int code = runCheck(split.systemWords, texts, options.quiet, std::cout);
        std::cout.flush();
        return code;
    }

    // The window module is looked for only; it is loaded (and SDL with it)
    // when the window is chosen.
    const std::string windowModule = findWindowModule(executableDirectory());
    const FrontEndEnvironment env{isatty(STDIN_FILENO) != 0,
                                  envSet("DISPLAY") || envSet("WAYLAND_DISPLAY"),
                                  !windowModule.empty()};
    FrontEndKind kind = chooseFrontEnd(options, env);
    if (options.frontEnd == FrontEndRequest::window && !env.windowBuilt) {
        std::cerr << kName << "this build has no window front end (SDL2); using the terminal\n";
    }
    const DumpRequests dumps{options.screenDump, options.frameDump, options.graphicsDump,
                             options.setDump};

    Program program(".");
    program.setLanguage(language);
    FrameFont font(options);
    std::unique_ptr<FrontEnd> frontEnd;
    HeadlessFrontEnd* headless = nullptr;  // the front end, when it is the headless one
    bool windowRefused = false;            // --window asked for a window that cannot open

    if (kind == FrontEndKind::window) {
        std::string why;
        frontEnd = startWindow(program, options, windowModule, font, why);
        if (!frontEnd) {
            if (options.frontEnd == FrontEndRequest::window) {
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
        auto terminal = std::make_unique<TerminalFrontEnd>(program.runControl(),
                                                           program.console().screen(), std::cout);
        terminal->setGraphicsPictures(&program.graphics(), picturesLoader(options.pictures));
        frontEnd = std::move(terminal);
        if (!frontEnd->start()) {
            if (!windowRefused) {
                std::cerr << kName << frontEnd->error() << "\n";
                return exit_code::frontEndFailed;
            }
            kind = FrontEndKind::headless;  // the driver error then goes to standard output
        }
    }
    if (kind == FrontEndKind::headless) {
        std::string script, source, why;
        if (!readScript(options, !windowRefused, script, source, why)) {
            std::cerr << kName << "cannot read the key script " << source << " (" << why << ")\n";
            return exit_code::frontEndFailed;
        }
        if (dumps.frame && !font.load()) {
            std::cerr << kName << font.why() << "\n";
            return exit_code::frontEndFailed;
        }
        auto made = std::make_unique<HeadlessFrontEnd>(
            program.runControl(), program.console().screen(), program.graphics(), font.get(), dumps,
            std::move(script), std::cout, std::cerr);
        headless = made.get();
        frontEnd = std::move(made);
        if (!frontEnd->start()) {
            std::cerr << kName << source << ": " << frontEnd->error() << "\n";
            return exit_code::frontEndFailed;
        }
    }

    frontEnd->setPictures(&program.pictures());
    program.setInputSource(frontEnd.get());
    program.setUnpackAgain(options.unpackAgain);
    const int code = program.run(split.systemWords);
    // A run that ends with a message (a fatal exit, a failure) leaves it in
    // view; after the quit procedure or STOP the user is done with the screen.
    if (code != exit_code::quit && code != exit_code::stopKey) {
        frontEnd->holdLastScreen(options.finalWait);
    }
    frontEnd->finish();
    const TextScreen& text = program.console().screen();
    // The window leaves the text standing where the program was started, as
    // the terminal does (the headless front end has written its own).
    if (kind == FrontEndKind::window) {
        std::cout << screenTextRows(text, rowsUpToCursor(text));
        std::cout.flush();
    }
    // A dump that cannot be written ends the run with its own exit code, so
    // that a script never takes a missing dump for a good run.
    bool dumpsOk = headless == nullptr || headless->dumpsWritten();
    if (kind != FrontEndKind::headless && dumps.any()) {
        if (dumps.frame) font.load();
        std::string error;
        if (!writeDumps(dumps, text, program.graphics(), font.get(), error, &program.pictures())) {
            std::cerr << kName << error;
            dumpsOk = false;
        }
    }
    return dumpsOk ? code : exit_code::dumpFailed;
}

}  // namespace

int launch(const std::vector<std::string>& args) {
    const int code = runProcess(args);
    // Text that never reached standard output (a full disk, a device that
    // takes nothing) is no good run: it ends as a dump that cannot be written.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << kName << "cannot write standard output\n";
        return exit_code::dumpFailed;
    }
    return code;
}

}  // namespace quillon
