// Writes the CNF through a temporary file beside it, then turns the old file into the .BAK backup.
#include "kiss/cnf_writer.h"

#include "kiss/cnf_layout.h"
#include "kiss/kiss_messages.h"
#include "kiss/set_model.h"
#include "platform/console_port.h"
#include "platform/dos_files.h"

namespace quillon {

namespace {

// True when the name exists (any kind of entry, hidden ones included).
bool present(const DosFiles& files, std::string_view name, std::uint8_t& attributes) {
    return files.getAttributes(name, attributes, PathScope::Any) == IoResult::ok;
}

// True for a name that exists and is a directory.
bool isDirectory(const DosFiles& files, std::string_view name) {
    std::uint8_t a = 0;
    return present(files, name, a) && (a & FileAttr::directory) != 0;
}

// Upper-cases ASCII letters (DOS names compare without regard to case).
std::string upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return u;
}

}  // namespace

// The saving order keeps a CNF on disk at every moment: the new text goes
// completely into a temporary file beside the output first; only when that
// has succeeded is the old backup deleted, the old file renamed to the
// backup and the temporary file renamed to the output. A failure before the
// old backup is deleted leaves the old file and the old backup as they were.
bool CnfWriter::save() {
    if (!set_.dataChanged) {
        console_.write(kissMsg(KissMsg::notChanged));
        console_.newLine();
        return false;
    }
    const std::string output = set_.cnfOutputName.str();
    const PathParts parts = DosFiles::splitPath(output);
    // The backup and the temporary file sit beside the output file.
    const std::string backup = parts.directory + parts.name + ".BAK";
    const std::string temporary =
        parts.directory + parts.name + (upper(parts.extension) == ".$$$" ? ".$$1" : ".$$$");

    if (set_.screenSize.empty()) set_.screenSize = "640,400";
    if (!writeTemporary(output, temporary) || !replaceOutput(output, backup, temporary)) {
        console_.write(kissMsg(KissMsg::cannotWrite));
        console_.newLine();
        return false;
    }
    return true;
}

bool CnfWriter::writeTemporary(const std::string& output, const std::string& temporary) {
    if (output.empty() || isDirectory(files_, temporary)) return false;
    std::uint8_t attributes = 0;
    const bool replacing =
        present(files_, output, attributes) && (attributes & FileAttr::directory) == 0;
    const std::string text = cnf_layout::fileText(set_, output);
    if (files_.writeFile(temporary, text, PathScope::Any, replacing ? output : std::string()) ==
        IoResult::ok) {
        return true;
    }
    if (!isDirectory(files_, temporary)) files_.remove(temporary, PathScope::Any);
    return false;
}

bool CnfWriter::replaceOutput(const std::string& output, const std::string& backup,
                              const std::string& temporary) {
    // The old backup goes first, its read-only bit cleared. Should it refuse,
    // everything stays as it was.
    std::uint8_t attributes = 0;
    if (present(files_, backup, attributes)) {
        const bool readOnly = (attributes & FileAttr::readOnly) != 0;
        if (readOnly) {
            files_.setAttributes(backup,
                                 static_cast<std::uint8_t>(attributes & ~FileAttr::readOnly),
                                 PathScope::Any);
        }
        if (files_.remove(backup, PathScope::Any) != IoResult::ok) {
            if (readOnly) files_.setAttributes(backup, attributes, PathScope::Any);
            files_.remove(temporary, PathScope::Any);
            return false;
        }
    }
    // The old file becomes the backup (unless it was the backup itself).
    const bool hadOutput = present(files_, output, attributes);
    if (hadOutput && files_.rename(output, backup, PathScope::Any) != IoResult::ok) {
        files_.remove(temporary, PathScope::Any);
        return false;
    }
    if (files_.rename(temporary, output, PathScope::Any) == IoResult::ok) return true;
    // The old file goes back to its name. When there is no old file to put
    // back, or putting it back fails, the new text stays in the temporary
    // file, so that nothing is lost.
    if (hadOutput && files_.rename(backup, output, PathScope::Any) == IoResult::ok) {
        files_.remove(temporary, PathScope::Any);
    }
    return false;
}

}  // namespace quillon
