// The CNF a start without a name reads in a folder.
#pragma once

#include <string>

namespace quillon {

class DosFiles;

// KISS.CNF, else the first "*.CNF" in the order of the names, long names as
// the folder has them included; a name longer than the program holds is
// passed by. Empty when there is none.
std::string startCnf(const DosFiles& files);

}  // namespace quillon
