// The system's command line: switches, mode letters and up to two CNF names.
#pragma once

#include <string>
#include <vector>

#include "kiss/start_options.h"

namespace quillon {

// What the parameters say, parsed in full before anything takes effect.
struct CommandLine {
    RunMode mode = RunMode::Default;
    StartOptions options;
    std::string cnfFile1;  // CP932, as given (cut later by the set model's field)
    std::string cnfFile2;
    bool tooManyNames = false;  // a third file name was given
};

// Parses the words in order. A word starting with '-' or '/' is a switch and
// only its second character counts (e/E, n/N, h/H, '_', '@'; anything else,
// or none, changes nothing). Any other word is a file name: the first two
// fill CNF file 1 and 2, a third sets tooManyNames. An empty word is a name
// like any other, which leaves its slot empty.
CommandLine parseCommandLine(const std::vector<std::string>& words);

}  // namespace quillon
