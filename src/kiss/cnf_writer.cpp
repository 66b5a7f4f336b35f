// Writes the CNF under a temporary name and moves it over the output in one step; the first save of
// a run keeps the old file as the .BAK backup.
#include "kiss/cnf_writer.h"

#include <algorithm>

#include "kiss/cnf_encoding.h"
#include "kiss/cnf_layout.h"
#include "kiss/kiss_messages.h"
#include "kiss/kiss_report.h"
#include "kiss/set_file_names.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// The attributes of a name; false when nothing has that name.
bool present(const DosFiles& files, std::string_view name, std::uint8_t& attributes) {
    return files.getAttributes(name, attributes, PathScope::Any) == IoResult::ok;
}

// True for a name that exists and is a directory.
bool isDirectory(const DosFiles& files, std::string_view name) {
    std::uint8_t a = 0;
    return present(files, name, a) && (a & FileAttr::directory) != 0;
}

}  // namespace

// The output name stands for a complete CNF at every moment: the new text
// goes whole into a temporary file first, which then takes the output's
// place in one step (see putInPlace), keeping the old file as the backup at
// the run's first save; the directory is flushed. A failure anywhere leaves
// the output as it was and removes the temporary file.
SaveResult CnfWriter::save() {
    if (!set_.saveAllowed) {
        report_.line(kissMsg(report_.texts(), KissMsg::notChanged));
        return SaveResult::nothingToWrite;
    }
    const std::string output = set_.cnfOutputName.str();
    bool saved = false;
    // An output name that is a folder, or that would take a cel's or a
    // palette's file (as the output or as its backup), is refused.
    if (!output.empty() && !isDirectory(files_, output) && !takesSetFile(output)) {
        saved = writeKeepingBackup(
            output,
            cnf_encoding::fileBytes(cnf_layout::savedFileText(set_, output), set_.encoding));
    }
    if (!saved) {
        report_.line(kissMsg(report_.texts(), KissMsg::cannotWrite));
        return SaveResult::failed;
    }
    if (!served_.empty() && !dos_name::sameIgnoringCase(served_, output) &&
        !files_.sameEntry(served_, PathScope::Any, output, PathScope::Any)) {
        files_.discard(served_, PathScope::Any);
    }
    served_.clear();
    journal_.steps.clear();
    return SaveResult::written;
}

bool CnfWriter::writeKeepingBackup(const std::string& output, const std::string& text) {
    const std::string temporary = writeTemporary(output, text);
    if (temporary.empty() || !putInPlace(temporary, output)) return false;
    files_.syncDirectory(output, PathScope::Any);
    return true;
}

bool CnfWriter::restoreText(const std::string& name, const std::string& text) {
    const std::string temporary = writeTemporary(name, text);
    if (temporary.empty()) return false;
    if (files_.replace(temporary, name, PathScope::Any) != IoResult::ok) {
        files_.discard(temporary, PathScope::Any);
        return false;
    }
    files_.syncDirectory(name, PathScope::Any);
    return true;
}

// The CNF's text and backup as they stand are recorded first, so that an
// undo gives back exactly the folder as it was.
bool CnfWriter::rewrite(const std::string& name, const std::string& text) {
    RenameStep step;
    step.kind = RenameStep::Kind::cnfRewritten;
    step.name = name;
    if (files_.readFile(name, step.oldText, PathScope::Any) != IoResult::ok) return false;
    std::string backup;
    if (files_.readFile(set_files::backupName(name), backup, PathScope::Any) == IoResult::ok) {
        step.oldBackup = std::move(backup);
    }
    const std::string key = dos_name::folded(name);
    step.backupTaken = std::find(backedUp_.begin(), backedUp_.end(), key) != backedUp_.end();
    if (!writeKeepingBackup(name, text)) return false;
    journal_.steps.push_back(std::move(step));
    return true;
}

void CnfWriter::recordRename(const std::string& from, const std::string& to) {
    RenameStep step;
    step.name = from;
    step.newName = to;
    journal_.steps.push_back(std::move(step));
}

// A backup the run made is taken away again (or given its old text back), and
// the run forgets it made one, so that a later rewrite makes it anew.
bool CnfWriter::undoRenames(std::size_t mark) {
    bool ok = true;
    while (journal_.steps.size() > mark) {
        const RenameStep step = std::move(journal_.steps.back());
        journal_.steps.pop_back();
        if (step.kind == RenameStep::Kind::fileRenamed) {
            // A file the editor's undo has already named back counts as done.
            const bool back =
                files_.rename(step.newName, step.name, PathScope::Local) == IoResult::ok ||
                (!files_.exists(step.newName) && files_.exists(step.name));
            ok = back && ok;
            continue;
        }
        ok = restoreText(step.name, step.oldText) && ok;
        if (step.backupTaken) continue;
        const std::string backup = set_files::backupName(step.name);
        ok = (step.oldBackup ? restoreText(backup, *step.oldBackup)
                             : files_.discard(backup, PathScope::Any) == IoResult::ok) &&
             ok;
        std::erase(backedUp_, dos_name::folded(step.name));
    }
    return ok;
}

void CnfWriter::endUnsaved(bool tell) {
    if (journal_.steps.empty()) return;
    const bool ok = undoRenames(0);
    if (tell)
        report_.line(
            kissMsg(report_.texts(), ok ? KissMsg::renamesUndone : KissMsg::renamesNotUndone));
}

bool CnfWriter::takesSetFile(const std::string& output) const {
    // One pass over the set for its names; then by name, and the same names
    // spelled otherwise (a command-line name with a directory that is the
    // set's own folder) compared on disk, the output and the backup each once
    // against every name.
    const std::vector<std::string_view> names = set_files::fileNamesOf(set_);
    return set_files::namesTakeOutput(names, output) ||
           files_.sameEntryAsAny(output, PathScope::Any, names) ||
           files_.sameEntryAsAny(set_files::backupName(output), PathScope::Any, names);
}

bool CnfWriter::putInPlace(const std::string& temporary, const std::string& output) {
    const SwapResult swapped = swapWithOriginal(temporary, output);
    if (swapped != SwapResult::notTried) return swapped == SwapResult::done;
    if (keepOriginal(output) && files_.replace(temporary, output, PathScope::Any) == IoResult::ok) {
        return true;
    }
    files_.discard(temporary, PathScope::Any);
    return false;
}

CnfWriter::SwapResult CnfWriter::swapWithOriginal(const std::string& temporary,
                                                  const std::string& output) {
    const std::string key = dos_name::folded(output);
    const std::string backup = set_files::backupName(output);
    std::uint8_t attributes = 0;
    // Only the run's first save of a name keeps an old file; a hidden one
    // gives a plain new file, which a swap of the two cannot.
    if (std::find(backedUp_.begin(), backedUp_.end(), key) != backedUp_.end() ||
        dos_name::sameIgnoringCase(backup, output) || !present(files_, output, attributes) ||
        (attributes & FileAttr::hidden) != 0) {
        return SwapResult::notTried;
    }
    // The new file and the old one swap names in one step; the old file, now
    // under the temporary name, then replaces the old backup in one step. A
    // save stopped anywhere leaves one temporary file at most.
    const int swapped = files_.exchange(temporary, output, PathScope::Any);
    if (swapped == IoResult::notSupported) return SwapResult::notTried;
    if (swapped == IoResult::ok) {
        if (files_.replace(temporary, backup, PathScope::Any) == IoResult::ok) {
            backedUp_.push_back(key);
            return SwapResult::done;
        }
        // Swapped back, the output is the old file again. Should that fail,
        // the temporary file holds the old text and stays for the next start.
        if (files_.exchange(temporary, output, PathScope::Any) != IoResult::ok) {
            return SwapResult::failed;
        }
    }
    files_.discard(temporary, PathScope::Any);
    return SwapResult::failed;
}

std::string CnfWriter::writeTemporary(const std::string& output, const std::string& text) {
    for (int i = 0; i < set_files::kTemporaryTries; ++i) {
        const std::string name = set_files::temporaryName(output, i);
        if (dos_name::sameIgnoringCase(name, output)) continue;
        const int result = files_.createFile(name, text, PathScope::Any);
        if (result == IoResult::ok) return name;
        if (result != IoResult::fileExists) return {};
    }
    return {};
}

bool CnfWriter::keepOriginal(const std::string& output) {
    const std::string key = dos_name::folded(output);
    if (std::find(backedUp_.begin(), backedUp_.end(), key) != backedUp_.end()) return true;
    const std::string backup = set_files::backupName(output);
    std::uint8_t attributes = 0;
    // Without an old file (or when the output is named like its own backup)
    // there is nothing to keep, and an old backup stays as it is.
    if (dos_name::sameIgnoringCase(backup, output) || !present(files_, output, attributes)) {
        backedUp_.push_back(key);
        return true;
    }
    for (int i = 0; i < set_files::kTemporaryTries; ++i) {
        const std::string second = set_files::temporaryName(output, i);
        if (dos_name::sameIgnoringCase(second, output)) continue;
        const int added = files_.addName(output, second, PathScope::Any);
        if (added == IoResult::fileExists) continue;
        if (added != IoResult::ok) return false;
        if (files_.replace(second, backup, PathScope::Any) != IoResult::ok) {
            files_.discard(second, PathScope::Any);
            return false;
        }
        backedUp_.push_back(key);
        return true;
    }
    return false;
}

}  // namespace quillon
