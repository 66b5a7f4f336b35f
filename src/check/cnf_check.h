// The CNF check: what a viewer would trip over in a CNF and the files it names.
#pragma once

#include <string>
#include <string_view>

#include "check/finding.h"

namespace quillon {

class Catalog;
class DosFiles;

// The outcome of checking one CNF.
struct CheckedCnf {
    bool read = false;  // the CNF itself could be read
    std::string why;    // when not: the reason, in the check's language
    Findings findings;  // in the order of the file's lines

    std::size_t errors() const;
    std::size_t warnings() const;
};

// Reads the CNF as the editor reads it (through the DOS file services, the
// names it gives looked up beside it) and checks it; nothing on the disk
// changes.
CheckedCnf checkCnf(DosFiles& files, std::string_view cnfName, const Catalog& texts);

}  // namespace quillon
