// Offers the user the backup or temporary files a save left, so that a folder without its CNF is
// never silently taken for a new set.
#include "app/leftover_offer.h"

#include <vector>

#include "app/app_texts.h"
#include "kiss/set_file_names.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace quillon {

namespace {

// True for a regular file (not a directory).
bool isFile(const DirEntry& e) {
    return (e.attributes & FileAttr::directory) == 0 && (e.attributes & FileAttr::archive) != 0;
}

// The files to offer, in name order.
std::vector<std::string> candidates(const DosFiles& files, std::string_view cnf) {
    std::vector<std::string> out;
    for (const DirEntry& e : files.find("*.*", SearchMask::files)) {
        if (!isFile(e)) continue;
        const PathParts parts = DosFiles::splitPath(e.name);
        if (cnf.empty()) {
            if (set_files::isTemporaryName(e.name) ||
                dos_name::sameIgnoringCase(parts.extension, ".BAK")) {
                out.push_back(e.name);
            }
        } else if (set_files::isTemporaryName(e.name) &&
                   dos_name::sameIgnoringCase(parts.name, DosFiles::splitPath(cnf).name)) {
            out.push_back(e.name);
        }
    }
    return out;
}

}  // namespace

bool offerLeftover(ConsolePort& console, const DosFiles& files, std::string_view cnf,
                   LeftoverChoice& choice) {
    const std::vector<std::string> offered = candidates(files, cnf);
    if (offered.empty()) return false;
    if (cnf.empty()) {
        console.write(appMsg(AppMsg::noCnfHere));
        console.newLine();
    }
    for (const std::string& name : offered) {
        if (!cnf.empty()) {
            console.write(name);
            console.write(appMsg(AppMsg::leftBehind));
            console.newLine();
        }
        console.write(name);
        console.write(appMsg(AppMsg::readQuestion));
        const std::uint8_t key = console.answerByte();
        if (console.run().ended()) return false;
        console.newLine();
        if (key == 'Y' || key == 'y') {
            choice.input = name;
            choice.output =
                cnf.empty() ? DosFiles::splitPath(name).name + ".CNF" : std::string(cnf);
            return true;
        }
    }
    return false;
}

}  // namespace quillon
