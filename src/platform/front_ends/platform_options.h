// The platform's own command-line words ("--" options), taken out before the system sees the line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture/dumps.h"

namespace quillon {

// The language asked for (--lang); unset: QUILLON_LANG decides, else Japanese.
enum class LanguageRequest { unset, japanese, english };

// What --pictures asks of the terminal: the best its detection finds, one way forced, or none.
enum class PictureRequest : std::uint8_t { automatic, kitty, sixel, iterm2, blocks, off };

// Which front end the user asked for explicitly.
enum class FrontEndRequest { automatic, window, terminal };

struct PlatformOptions {
    FrontEndRequest frontEnd = FrontEndRequest::automatic;
    std::optional<std::string> keysFile;                  // --keys=FILE
    std::optional<std::string> screenDump;                // --screen-dump=FILE
    std::optional<std::string> frameDump;                 // --frame-dump=FILE.png
    std::optional<std::string> graphicsDump;              // --graphics-dump=FILE.png
    std::optional<std::string> setDump;                   // --set-dump=FILE.png
    PictureRequest pictures = PictureRequest::automatic;  // --pictures=auto|kitty|...|off
    int scale = 0;                                        // --scale=N (1-16); 0: fit the display
    int finalWait = 60;                                   // --final-wait=SECONDS (0-3600)
    std::optional<std::string> fontFile;                  // --font=FILE
    bool plainText = false;  // --plain-text: no backing where text and picture clash
    bool check = false;      // --check: check the CNFs, no screen
    bool quiet = false;      // --quiet: the check prints errors only
    LanguageRequest language = LanguageRequest::unset;  // --lang=ja or --lang=en
    bool unpackAgain = false;                           // --unpack-again: a set's archive afresh
    bool help = false;                                  // --help
    bool version = false;                               // --version
};

// The dumps the options ask for.
DumpRequests dumpRequests(const PlatformOptions& options);

// The command line split into the platform's options and the system's words.
struct SplitCommandLine {
    PlatformOptions options;
    std::vector<std::string> systemWords;  // unchanged, in order
    std::string error;                     // non-empty: an unknown or malformed "--" word
};

// Every word beginning with "--" belongs to the platform; a lone "--" ends
// the platform's words (all later words go to the system unchanged).
SplitCommandLine splitCommandLine(const std::vector<std::string>& words);

// The language of a --lang value or of QUILLON_LANG ("ja", "en"); unset for any other.
LanguageRequest languageNamed(std::string_view name);
// The run's language: the option's, else the environment variable's (QUILLON_LANG, given
// here; null when unset), else Japanese. The locale's LANG never chooses, so that a set's
// screens stay the same on every machine. "ja" or "en".
std::string_view languageCode(LanguageRequest option, const char* environment);

// The text of --help before the key mapping and the system's usage text (UTF-8).
std::string_view platformOptionsHelp();
// The key mapping of the window and terminal front ends (UTF-8).
std::string_view keyMappingHelp();

}  // namespace quillon
