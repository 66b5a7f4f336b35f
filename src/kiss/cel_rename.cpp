// Renaming a cel's file: the file first, then the folder's other CNFs, then the set's own names.
#include "kiss/cel_rename.h"

#include "kiss/cel_line_parser.h"
#include "kiss/cnf_encoding.h"
#include "kiss/cnf_writer.h"
#include "kiss/set_file_names.h"
#include "kiss/set_model.h"
#include "kiss/set_references.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// Renames the name of a '#' line that names the file; true when it did.
bool renameCelLine(std::string& line, std::string_view oldName, std::string_view newName) {
    const cel_line::Result parsed = cel_line::parse(line);
    if (parsed.ignored() || parsed.nameLength == 0) return false;
    if (!dos_name::sameIgnoringCase(line.substr(parsed.nameOffset, parsed.nameLength), oldName)) {
        return false;
    }
    line.replace(parsed.nameOffset, parsed.nameLength, newName);
    return true;
}

// True for the CNF a save writes: the set's own, never rewritten here.
bool isOwnCnf(const SetModel& set, const DosFiles& files, const std::string& name) {
    const std::string output = set.cnfOutputName.str();
    return dos_name::sameIgnoringCase(name, output) ||
           files.sameEntry(name, PathScope::Local, output, PathScope::Any);
}

// Rewrites every other CNF of the folder that names the file (today's long
// names too, CP932 or UTF-8 each as it was); false when one
// could not be written (those written stay recorded with the writer).
bool renameInOtherCnfs(const SetModel& set, DosFiles& files, CnfWriter& writer,
                       std::string_view oldName, std::string_view newName, std::string_view newText,
                       std::vector<std::string>& rewritten) {
    for (const DirEntry& found :
         files.find("*.CNF", SearchMask::files, PathScope::Local, ListedNames::all)) {
        if (isOwnCnf(set, files, found.name)) continue;
        std::string bytes;
        if (files.readFile(found.name, bytes) != IoResult::ok) continue;
        // A UTF-8 CNF is searched in the program's CP932 text, as the set's
        // own is, and written back in UTF-8.
        CnfEncoding encoding;
        std::string text = cnf_encoding::programText(bytes, encoding);
        if (renameInCnfText(text, oldName, newName, newText) == 0) continue;
        if (!writer.rewrite(found.name, cnf_encoding::fileBytes(text, encoding))) return false;
        rewritten.push_back(found.name);
    }
    return true;
}

}  // namespace

std::size_t renameInCnfText(std::string& text, std::string_view oldName, std::string_view newName,
                            std::string_view newText) {
    std::size_t count = 0;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line[0] == '#' && renameCelLine(line, oldName, newName)) {
            ++count;
        } else if (line.empty() || line[0] != '#' || cel_line::parse(line).ignored()) {
            count += set_refs::renameInLine(line, oldName, newText);
        }
        out += line;
        start = end;
    }
    if (count > 0) text = std::move(out);
    return count;
}

RenameResult renameCelFile(SetModel& set, DosFiles& files, CnfWriter& writer, CelEntry& cel,
                           std::string_view newName, std::string_view newText) {
    RenameResult result;
    result.from = cel.name.str();
    result.to = std::string(newName);
    // A name DOS accepts (8.3, its characters, no device), so that the entry,
    // the CNF line read back and the file on disk always agree; such a name is
    // a plain name of the current directory.
    if (!dos_name::isValidFileName(newName) || set_files::takesSetFile(set, newName) ||
        !DosFiles::isLocalName(result.from) ||
        files.rename(result.from, newName, PathScope::Local) != IoResult::ok) {
        return result;
    }
    const std::size_t mark = writer.renameMark();
    writer.recordRename(result.from, result.to);
    if (!renameInOtherCnfs(set, files, writer, result.from, newName, newText, result.otherCnfs)) {
        writer.undoRenames(mark);
        result.otherCnfs.clear();
        return result;
    }
    for (CelColumn& column : set.columns) {
        for (CelEntry* e = column.first; e != nullptr; e = e->next) {
            if (dos_name::sameIgnoringCase(e->name, result.from)) e->name = newName;
        }
    }
    result.references = set_refs::renameReferences(set, result.from, newText);
    result.renamed = true;
    return result;
}

}  // namespace quillon
