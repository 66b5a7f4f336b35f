// Parsing of the platform's "--" words and their help texts.
#include "platform/front_ends/platform_options.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace quillon {

namespace {

// A word of --pictures and what it asks.
struct RequestName {
    std::string_view word;
    PictureRequest request;
};

// Words match exactly, case included, so "Auto" is not found. applyChoice repeats this list in its
// error text, as does platformOptionsHelp, so a new row needs both changed too.
constexpr std::array<RequestName, 6> kRequests = {{
    {"auto", PictureRequest::automatic},
    {"kitty", PictureRequest::kitty},
    {"sixel", PictureRequest::sixel},
    {"iterm2", PictureRequest::iterm2},
    {"blocks", PictureRequest::blocks},
    {"off", PictureRequest::off},
}};

// The request of a --pictures word; false for a word that is none of them.
bool parsePictureRequest(std::string_view word, PictureRequest& request) {
    for (const RequestName& r : kRequests) {
        if (r.word == word) {
            request = r.request;
            return true;
        }
    }
    // `request` is written only on a match, so after a false return the caller still holds what it
    // had before.
    return false;
}

// Matches "--name=VALUE": true and the value when the word has that form.
bool valueOf(std::string_view word, std::string_view name, std::string& value) {
    // The length test comes first because it keeps word[name.size()] in range. It also refuses an
    // empty value: "--keys=" has 7 characters against 6 + 1, so it does not match. Requiring '='
    // straight after the name stops one name from matching a longer one that starts the same way.
    if (word.size() <= name.size() + 1 || word.substr(0, name.size()) != name ||
        word[name.size()] != '=') {
        return false;
    }
    // Only the '=' after the name is dropped, so "--keys=a=b" gives "a=b".
    value = std::string(word.substr(name.size() + 1));
    return true;
}

// Reads a whole decimal number from `lo` to `hi` into `out`; false when the
// value is anything else.
bool wholeNumber(const std::string& value, int lo, int hi, int& out) {
    int n = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    // from_chars skips no blanks and takes no leading '+', and a number too large for int comes
    // back as an error code. The end test refuses trailing text: "16x" parses 16 but stops at the
    // 'x'. `out` is left alone unless every test passes.
    if (ec != std::errc{} || end != value.data() + value.size() || n < lo || n > hi) return false;
    out = n;
    return true;
}

// A word that switches one option on.
struct FlagWord {
    std::string_view word;
    // A pointer to member, so one loop in applyWord can set whichever field the matched row names.
    bool PlatformOptions::*flag;
};

// These are compared as whole words, so a form with a value such as "--quiet=1" matches no row and
// ends as an unknown option in applyChoice.
constexpr std::array<FlagWord, 6> kFlagWords = {{
    {"--check", &PlatformOptions::check},
    {"--quiet", &PlatformOptions::quiet},
    {"--plain-text", &PlatformOptions::plainText},
    {"--unpack-again", &PlatformOptions::unpackAgain},
    {"--help", &PlatformOptions::help},
    {"--version", &PlatformOptions::version},
}};

// A word "--name=FILE" that names a file.
struct FileWord {
    std::string_view name;
    // Stays empty until the word is given; since valueOf refuses empty values, a name set from
    // here has at least one character.
    std::optional<std::string> PlatformOptions::*file;
};

constexpr std::array<FileWord, 6> kFileWords = {{
    {"--keys", &PlatformOptions::keysFile},
    {"--screen-dump", &PlatformOptions::screenDump},
    {"--frame-dump", &PlatformOptions::frameDump},
    {"--graphics-dump", &PlatformOptions::graphicsDump},
    {"--set-dump", &PlatformOptions::setDump},
    {"--font", &PlatformOptions::fontFile},
}};

// A word "--name=N" that takes a whole number from `lo` to `hi`, and what
// its message says it needs.
struct NumberWord {
    std::string_view name;
    // Both bounds are inclusive.
    int lo, hi;
    int PlatformOptions::*number;
    // applyWord appends ": " and the offending word, so the text has no closing punctuation.
    std::string_view needs;
};

// The lower bound of 1 for --scale keeps 0 free as the field's default, meaning fit the display;
// "--scale=0" is therefore an error, while "--final-wait=0" is accepted. The limits appear again
// in the message texts and in platformOptionsHelp and must change together.
constexpr std::array<NumberWord, 2> kNumberWords = {{
    {"--scale", 1, 16, &PlatformOptions::scale, "--scale needs a whole number from 1 to 16"},
    {"--final-wait", 0, 3600, &PlatformOptions::finalWait,
     "--final-wait needs a whole number of seconds from 0 to 3600"},
}};

// A word "--name=VALUE" of the options whose value is one of a few words;
// any other word is unknown.
bool applyChoice(std::string_view word, PlatformOptions& o, std::string& error) {
    std::string value;
    if (valueOf(word, "--lang", value)) {
        // Stored before it is checked: `unset` doubles as the failure result, so "--lang=fr"
        // leaves the field unset and goes on to the error.
        o.language = languageNamed(value);
        if (o.language != LanguageRequest::unset) return true;
        error = "--lang takes ja or en: " + std::string(word);
        return false;
    }
    if (valueOf(word, "--pictures", value)) {
        if (parsePictureRequest(value, o.pictures)) return true;
        error = "--pictures needs auto, kitty, sixel, iterm2, blocks or off: " + std::string(word);
        return false;
    }
    // The end of the chain for every word nothing else took, including a known name without its
    // value, such as "--keys" or "--scale=".
    error = "unknown option " + std::string(word) + " (see --help)";
    return false;
}

// One platform word into the options; false with a message when it is not one.
bool applyWord(std::string_view word, PlatformOptions& o, std::string& error) {
    if (word == "--window" || word == "--terminal") {
        // Both words write the same field, so the later one on the line wins.
        o.frontEnd = word == "--window" ? FrontEndRequest::window : FrontEndRequest::terminal;
        return true;
    }
    for (const FlagWord& f : kFlagWords) {
        if (word != f.word) continue;
        o.*f.flag = true;
        return true;
    }
    // One buffer serves both loops, because valueOf writes it only on a match.
    std::string value;
    for (const FileWord& f : kFileWords) {
        if (!valueOf(word, f.name, value)) continue;
        o.*f.file = value;
        return true;
    }
    for (const NumberWord& n : kNumberWords) {
        if (!valueOf(word, n.name, value)) continue;
        // Once the name matches, the result is settled here: a bad number gets the message of its
        // own row and does not fall through to "unknown option".
        if (wholeNumber(value, n.lo, n.hi, o.*n.number)) return true;
        error = std::string(n.needs) + ": " + std::string(word);
        return false;
    }
    return applyChoice(word, o, error);
}

}  // namespace

LanguageRequest languageNamed(std::string_view name) {
    if (name == "ja") return LanguageRequest::japanese;
    if (name == "en") return LanguageRequest::english;
    return LanguageRequest::unset;
}

std::string_view languageCode(LanguageRequest option, const char* environment) {
    LanguageRequest chosen = option;
    // The environment is consulted only when the option left the choice open, so --lang=ja holds
    // even with "en" in the environment. The null test must precede languageNamed, whose
    // string_view cannot be built from a null pointer.
    if (chosen == LanguageRequest::unset && environment != nullptr) {
        chosen = languageNamed(environment);
    }
    // An unrecognised environment value is still `unset` here and gives "ja" without an error,
    // unlike a bad --lang value.
    return chosen == LanguageRequest::english ? "en" : "ja";
}

DumpRequests dumpRequests(const PlatformOptions& options) {
    // Filled by position from four fields of one type, so swapping two would still compile and
    // send a dump to the wrong file.
    return {options.screenDump, options.frameDump, options.graphicsDump, options.setDump};
}

SplitCommandLine splitCommandLine(const std::vector<std::string>& words) {
    SplitCommandLine out;
    bool platformWordsEnded = false;
    for (const std::string& word : words) {
        // rfind with position 0 tests only the start of the word, so "-x" and "a--b" go to the
        // system. The flag is tested first so that after a lone "--" even "--help" or a second
        // "--" passes through unchanged.
        if (platformWordsEnded || word.rfind("--", 0) != 0) {
            out.systemWords.push_back(word);
        } else if (word == "--") {
            // The separator itself is consumed and reaches neither side.
            platformWordsEnded = true;
        } else if (!applyWord(word, out.options, out.error)) {
            // Stops at the first bad word, leaving the options and system words only partly
            // filled; a caller has to look at `error` before using either.
            return out;
        }
    }
    return out;
}

// Ranges, defaults and accepted words are written out by hand here, so a change to the tables
// above or to the defaults in PlatformOptions needs the same change in this text.
std::string_view platformOptionsHelp() {
    return "Platform options (taken out before the program reads its own parameters):\n"
           "  --window                  show the emulated monitor in a window\n"
           "  --terminal                show the text screen in this terminal\n"
           "  --keys=FILE               run headless, typing the key script FILE (a standard\n"
           "                            input that is not a terminal is read as one too)\n"
           "  --screen-dump=FILE        headless: write the text screen dump to FILE\n"
           "  --frame-dump=FILE.png     headless: write the monitor picture as PNG\n"
           "  --graphics-dump=FILE.png  headless: write the graphics screen alone as PNG\n"
           "  --set-dump=FILE.png       write the set view's picture of the current set as\n"
           "                            PNG (shown or not)\n"
           "  --pictures=HOW            terminal: how cels and the set view are drawn: auto\n"
           "                            (the terminal's best), kitty, sixel, iterm2, blocks\n"
           "                            or off\n"
           "  --scale=N                 window: integer zoom factor 1-16 it opens at\n"
           "                            (default: the largest that fits the display)\n"
           "  --final-wait=SECONDS      window: how long a message the run ends with stays\n"
           "                            up unless a key is pressed (default 60; 0: none)\n"
           "  --font=FILE               Unifont .hex font of the window and the frame dump\n"
           "  --plain-text              window and frame dump: text as the PC-98 drew it, no\n"
           "                            dark outline where text lies over its own colour\n"
           "  --check [CNF|FOLDER...]   no screen: check each CNF (a folder: each of its\n"
           "                            CNFs; none: the one a start would read) and print\n"
           "                            FILE:LINE: error|warning: text; exit code 0 no\n"
           "                            error, 1 errors, 2 a CNF cannot be read\n"
           "  --quiet                   with --check: print the errors only\n"
           "  --lang=ja|en              the program's language: every message, label,\n"
           "                            help page and the check's findings (default: the\n"
           "                            environment variable QUILLON_LANG, else ja; the\n"
           "                            locale's LANG does not choose)\n"
           "  --unpack-again            a set's archive whose folder exists is unpacked\n"
           "                            into a new folder (default: that folder opens)\n"
           "  --help                    this text\n"
           "  --version                 the program's version\n"
           "  --                        every later word goes to the program unchanged\n"
           "Exit codes: 0 quit, 1 fatal exit or help mode, 2 front end cannot start, bad\n"
           "option or bad key script, 3 key script used up, 4 the quit's save failed,\n"
           "5 a dump or standard output could not be written, 6 out of memory, 130 STOP key.\n";
}

std::string_view keyMappingHelp() {
    return "Keys (window and terminal):\n"
           "  F1-F10, Shift+F1-F10   F1-F10, SHIFT+F1-F10\n"
           "  arrow keys             the cursor keys\n"
           "  PageDown / PageUp      ROLL UP / ROLL DOWN\n"
           "  Insert / Delete        INS / DEL\n"
           "  Home / Shift+Home      HOME/CLR / SHIFT+HOME/CLR\n"
           "  End                    HELP\n"
           "  Enter/Tab/Bksp/Esc     RETURN (13), TAB (9), BS (8), ESC (27)\n"
           "  Ctrl+A to Ctrl+Z       1 to 26 (Ctrl+C, Ctrl+Q, Ctrl+S, Ctrl+Z included)\n"
           "  typed text             its CP932 bytes\n"
           "  Ctrl+\\                 STOP: ends the run at once (exit code 130)\n";
}

}  // namespace quillon
