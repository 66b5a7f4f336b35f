// The --check run: the CNFs named (or the one a start would read) checked and their findings
// printed in the form compilers use, with no screen.
#pragma once

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace quillon {

class Catalog;

// The exit codes of a check.
namespace check_exit {
inline constexpr int clean = 0;       // no error (warnings may stand)
inline constexpr int errors = 1;      // a CNF has errors
inline constexpr int unreadable = 2;  // a CNF cannot be read, or there is none to check
}  // namespace check_exit

// Checks each name (a CNF file, or a folder whose every CNF is checked; with
// none, the CNF a start in the current folder would read) and prints its
// findings and a summary line to out; the exit code.
int runCheck(const std::vector<std::string>& names, const Catalog& texts, bool quiet,
             std::ostream& out);

}  // namespace quillon
