// The set's own file names: the backup and temporary names of the output CNF, and the name checks.
#include "kiss/set_file_names.h"

#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon::set_files {

namespace {

// The output's directory and base name, the start of every name beside it.
std::string stem(std::string_view output) {
    const PathParts parts = DosFiles::splitPath(output);
    return parts.directory + parts.name;
}

// True when the name, or its backup, is the given file's name.
bool sameOrBackup(std::string_view output, std::string_view name) {
    return dos_name::sameIgnoringCase(output, name) ||
           dos_name::sameIgnoringCase(backupName(output), name);
}

}  // namespace

std::string backupName(std::string_view output) {
    return stem(output) + ".BAK";
}

std::string temporaryName(std::string_view output, int i) {
    if (i <= 0) return stem(output) + ".$$$";
    if (i >= kTemporaryNames) {
        std::string digits = std::to_string(i);
        digits.insert(0, digits.size() < 7 ? 7 - digits.size() : 0, '0');
        return DosFiles::splitPath(output).directory + "Q" + digits + ".$$$";
    }
    const char digits[] = {static_cast<char>('0' + i / 10 % 10), static_cast<char>('0' + i % 10)};
    return stem(output) + ".$" + std::string(digits, 2);
}

bool isTemporaryName(std::string_view name) {
    const std::string ext = DosFiles::splitPath(name).extension;
    if (ext.size() != 4 || ext[1] != '$') return false;
    if (ext[2] == '$' && ext[3] == '$') return true;
    return ext[2] >= '0' && ext[2] <= '9' && ext[3] >= '0' && ext[3] <= '9';
}

bool isTemporaryOf(std::string_view output, std::string_view name) {
    return isTemporaryName(name) && dos_name::sameIgnoringCase(DosFiles::splitPath(name).name,
                                                               DosFiles::splitPath(output).name);
}

bool takesSetFile(const SetModel& set, std::string_view celName) {
    return sameOrBackup(set.cnfOutputName, celName);
}

bool outputTakesSetFile(const SetModel& set, std::string_view output) {
    return namesTakeOutput(fileNamesOf(set), output);
}

std::vector<std::string_view> fileNamesOf(const SetModel& set) {
    std::vector<std::string_view> names;
    for (const CelColumn& column : set.columns) {
        for (const CelEntry* e = column.first; e != nullptr; e = e->next) names.push_back(e->name);
    }
    if (!set.kcfName.empty()) names.push_back(set.kcfName);
    names.insert(names.end(), set.paletteFiles.begin(), set.paletteFiles.end());
    return names;
}

bool namesTakeOutput(std::span<const std::string_view> names, std::string_view output) {
    // The output and its backup folded once; a name is folded only when its
    // length is one of theirs.
    const std::string taken[] = {dos_name::folded(output), dos_name::folded(backupName(output))};
    for (const std::string_view name : names) {
        if (name.size() != taken[0].size() && name.size() != taken[1].size()) continue;
        const std::string f = dos_name::folded(name);
        if (f == taken[0] || f == taken[1]) return true;
    }
    return false;
}

}  // namespace quillon::set_files
