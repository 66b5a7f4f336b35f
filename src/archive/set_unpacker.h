// Unpacking a set's archive into a new folder beside it: the whole step, from the listing to the
// start folder.
#pragma once

#include <string>
#include <vector>

#include "archive/unpack_plan.h"

namespace quillon {

// Told of the progress while members are unpacked.
class UnpackProgress {
  public:
    virtual ~UnpackProgress() = default;
    // One member is done (unpacked or left out).
    virtual void memberDone() = 0;
};

// Why an archive is not opened.
enum class UnpackFailure {
    none,
    missing,         // no such file
    notAFile,        // a folder, a pipe, a device: anything but a regular file
    notAnArchive,    // not an LZH or ZIP archive, or its headers are damaged
    tooManyMembers,  // more than unpack_limit::members
    tooLarge,        // claims more than unpack_limit::bytes unpacked
    noSet,           // neither a CNF nor a cel in it
    setDamaged,      // a CNF, cel or palette would not unpack cleanly
    cannotWrite,     // no folder could be made and written beside the archive
    noModule,        // the archive module is not installed (modulePath: where it was looked for)
    moduleFailed,    // the archive module would not load (modulePath: the file)
};

// How an archive whose folder exists is opened.
struct UnpackOptions {
    // False: the folder is opened as it stands (the work saved in it); true:
    // the set is unpacked afresh unless the folder holds the very same files.
    bool again = false;
};

// The outcome of the step.
struct UnpackResult {
    UnpackFailure failure = UnpackFailure::none;
    std::vector<RefusedMember> refused;  // members left out, in archive order
    std::string folder;                  // host path of the set's folder
    std::string startFolder;             // host path of the folder holding the CNF (or the cels)
    bool reused = false;                 // the folder existed with the same files
    bool savedWork = false;              // the folder existed, its files changed since: opened
    // Partial folders a killed unpack left, now removed (host names).
    std::vector<std::string> leftovers;
    std::string modulePath;  // with noModule and moduleFailed
};

// Unpacks the archive at the host path. Nothing is written before the whole
// archive has been read: the limits, the names and every member's data are
// checked first, and on any failure nothing is left behind. Members that are
// not set files (CNF, cel, palette) and cannot be unpacked are left out and
// listed in `refused`; the archive itself is only read. Partial folders that
// an earlier unpack of the archive left when it was killed are removed first.
// A folder of the set's name (or a numbered one) that holds the set's start
// file, the CNF (or, without one, the first cel), is the archive's folder:
// it is used as it stands, see UnpackOptions.
UnpackResult unpackSet(const std::string& archiveHostPath, UnpackProgress& progress,
                       const UnpackOptions& options = {});

// The folder beside the archive and the name of the new folder: the
// archive's file name without its extension.
void besideAndStem(const std::string& archiveHostPath, std::string& beside, std::string& stem);

}  // namespace quillon
