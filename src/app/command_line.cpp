// The system's command-line parser.
#include "app/command_line.h"

namespace quillon {

namespace {

// Applies the switch letter (the word's second character) to the line.
void applySwitch(char letter, CommandLine& line) {
    switch (letter) {
        case 'e':
        case 'E':
            line.mode = RunMode::Edit;
            break;
        case 'n':
        case 'N':
            line.mode = RunMode::New;
            break;
        case 'h':
        case 'H':
            line.mode = RunMode::Help;
            break;
        case '_':
            line.options.splitUnderscoreCels = false;
            break;
        case '@':
            line.options.ignoreHidden = true;
            break;
        default:
            break;  // unknown letters and a lone '-' or '/' change nothing
    }
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& words) {
    CommandLine line;
    for (const std::string& word : words) {
        if (!word.empty() && (word[0] == '-' || word[0] == '/')) {
            applySwitch(word.size() > 1 ? word[1] : '\0', line);
        } else if (line.cnfFile1.empty()) {
            line.cnfFile1 = word;
        } else if (line.cnfFile2.empty()) {
            line.cnfFile2 = word;
        } else {
            line.tooManyNames = true;
        }
    }
    return line;
}

}  // namespace quillon
