// The process around a run: platform options, the front end, the program, the exit code.
#pragma once

#include <string>
#include <vector>

namespace quillon {

// Runs the whole program as a process does: takes the platform's "--" words
// out of the command line, answers --help and --version, chooses and starts
// the front end, runs the program on the remaining words in the current
// directory and returns the exit code.
int launch(const std::vector<std::string>& args);

// The text of --help: platform options, key mapping and the usage text (UTF-8).
std::string helpText();

}  // namespace quillon
