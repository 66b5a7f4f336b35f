// Renaming a cel's file with every name of it: the set's cel lines, its FKiSS, the folder's other
// CNFs.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class CnfWriter;
class DosFiles;
class SetModel;
struct CelEntry;

// What a rename changed.
struct RenameResult {
    bool renamed = false;
    // The file's name on disk before and after.
    std::string from;
    std::string to;
    // FKiSS references of the set rewritten.
    std::size_t references = 0;
    // The other CNFs of the folder rewritten, in the order of the directory.
    std::vector<std::string> otherCnfs;
};

// A CNF's text with its names of the file `oldName` changed: the name of
// every cel line that names it becomes `newName`, every FKiSS reference to it
// `newText`. Every other byte stays. The number of names changed.
std::size_t renameInCnfText(std::string& text, std::string_view oldName, std::string_view newName,
                            std::string_view newText);

// Renames the cel's file on disk to `newName` (a DOS name of the current
// directory that takes no file of the set; an existing file is never
// replaced), then every other CNF of the folder that names the file (through
// the writer, which keeps each one's old text as its backup and records the
// step), then every cel line of the set that names the file, and FKiSS
// references to it, written as `newText` (the name as typed). When a CNF
// cannot be rewritten, everything is put back and nothing is renamed.
RenameResult renameCelFile(SetModel& set, DosFiles& files, CnfWriter& writer, CelEntry& cel,
                           std::string_view newName, std::string_view newText);

}  // namespace quillon
