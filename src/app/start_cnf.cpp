// The CNF a start without a name reads in a folder.
#include "app/start_cnf.h"

#include <string_view>

#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

std::string startCnf(const DosFiles& files) {
    for (const std::string_view pattern : {"KISS.CNF", "*.CNF"}) {
        for (const DirEntry& e :
             files.find(pattern, SearchMask::files, PathScope::Local, ListedNames::all)) {
            if (e.name.size() <= dos_name::kMaxPathBytes) return e.name;
        }
    }
    return {};
}

}  // namespace quillon
