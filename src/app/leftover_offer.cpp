// Offers the user the backup or temporary files a save left, so that a folder without its CNF is
// never silently taken for a new set, and removes those that hold nothing new.
#include "app/leftover_offer.h"

#include <utility>
#include <vector>

#include "app/app_texts.h"
#include "kiss/set_file_names.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "platform/machine/answer.h"
#include "platform/machine/console_port.h"

namespace quillon {

namespace {

// True for a regular file (not a directory).
bool isFile(const DirEntry& e) {
    return (e.attributes & FileAttr::directory) == 0 && (e.attributes & FileAttr::archive) != 0;
}

// True for a backup name (extension ".BAK").
bool isBackupName(std::string_view name) {
    return dos_name::sameIgnoringCase(DosFiles::splitPath(name).extension, ".BAK");
}

// The files to offer, in name order, with the CNF's directory in front: of
// every output with `cnf` empty, else of `cnf` (its backup only when the CNF
// is absent).
std::vector<std::string> candidates(const DosFiles& files, std::string_view cnf, bool cnfExists) {
    const std::string directory = DosFiles::splitPath(cnf).directory;
    std::vector<std::string> out;
    for (const DirEntry& e :
         files.find(directory + "*.*", SearchMask::files, PathScope::Any, ListedNames::all)) {
        if (!isFile(e)) continue;
        const bool temporary = cnf.empty() ? set_files::isTemporaryName(e.name)
                                           : set_files::isTemporaryOf(cnf, e.name);
        const bool backup = cnf.empty() ? isBackupName(e.name)
                                        : dos_name::sameIgnoringCase(directory + e.name,
                                                                     set_files::backupName(cnf));
        if (temporary || (backup && !cnfExists)) out.push_back(directory + e.name);
    }
    return out;
}

// True when both files can be read and hold the same bytes.
bool sameBytes(const DosFiles& files, std::string_view a, std::string_view b) {
    std::string x, y;
    return files.readFile(a, x, PathScope::Any) == IoResult::ok &&
           files.readFile(b, y, PathScope::Any) == IoResult::ok && x == y;
}

}  // namespace

LeftoverOffer offerLeftover(ConsolePort& console, DosFiles& files, std::string_view cnf) {
    const bool cnfExists = !cnf.empty() && files.exists(cnf, PathScope::Any);
    std::vector<std::string> offered = candidates(files, cnf, cnfExists);
    if (cnfExists) {
        std::erase_if(offered, [&](const std::string& name) {
            return sameBytes(files, name, cnf) &&
                   files.discard(name, PathScope::Any) == IoResult::ok;
        });
    }
    if (offered.empty()) return {};
    if (!cnfExists) {
        console.write(appMsg(console.texts(), AppMsg::noCnfHere));
        console.newLine();
    }
    for (const std::string& name : offered) {
        if (cnfExists) {
            console.write(name);
            console.write(appMsg(console.texts(), AppMsg::leftBehind));
            console.newLine();
        }
        console.write(name);
        console.write(appMsg(console.texts(), AppMsg::readQuestion));
        console.write(appMsg(console.texts(), AppMsg::deleteChoice));
        const Answer key = console.answer();
        if (!key) return {OfferOutcome::runEnded, {}};
        console.newLine();
        if (isYes(key)) {
            LeftoverChoice choice{
                .input = name,
                .output = cnf.empty() ? DosFiles::splitPath(name).name + ".CNF" : std::string(cnf),
                .served = isBackupName(name) ? std::string() : name};
            return {OfferOutcome::taken, std::move(choice)};
        }
        if ((*key == 'D' || *key == 'd') && files.discard(name, PathScope::Any) == IoResult::ok) {
            console.write(name);
            console.write(appMsg(console.texts(), AppMsg::deletedSuffix));
            console.newLine();
        }
    }
    return {};
}

}  // namespace quillon
