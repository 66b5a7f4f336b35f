// Writes the left column of the set as a CNF, keeping the file as it was at the run's start as the
// .BAK backup.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "kiss/rename_journal.h"

namespace quillon {

class DosFiles;
class KissReport;
class SetModel;

// What a save did: the file was written; nothing was to be written (the set
// does not allow saving, SetModel::saveAllowed); or it could not be written,
// the old file left as it was.
enum class SaveResult { written, nothingToWrite, failed };

class CnfWriter {
  public:
    CnfWriter(SetModel& set, KissReport& report, DosFiles& files)
        : set_(set), report_(report), files_(files) {}

    // Writes SetModel::cnfOutputName (an empty screen size as the default
    // size), leaving the set as it is; a refusal or a failure is also told
    // to the report. A save that writes forgets the renames made before it.
    SaveResult save();
    // A file the set was read from that an earlier, stopped save left (a
    // temporary file taken at the start): once the set is written it has
    // served and is deleted. Never the output itself.
    void removeOnSave(std::string name) { served_ = std::move(name); }

    // Another CNF of the folder gets the text, with the steps of a save (its
    // run's first rewrite keeps the old file as its backup); the step is
    // recorded so that it can be undone. True when it was written.
    bool rewrite(const std::string& name, const std::string& text);
    // Records a cel file renamed on disk since the last save.
    void recordRename(const std::string& from, const std::string& to);
    // How many steps are recorded: a mark to undo back to.
    std::size_t renameMark() const { return journal_.steps.size(); }
    // The steps recorded since the last save, oldest first.
    const RenameJournal& renames() const { return journal_; }
    // Puts back every step recorded after the mark, newest first: CNFs get
    // their text and backup back, files their names. True when all went well.
    bool undoRenames(std::size_t mark);
    // At the end of a run that did not save: undoes the renames since the
    // last save; when `tell`, says so (or that they could not be undone).
    void endUnsaved(bool tell);

  private:
    // Writes the text as `output` (a temporary file moved over it, after the
    // first save of the name in this run kept the old file as its backup).
    bool writeKeepingBackup(const std::string& output, const std::string& text);
    // Puts the text back as `name` (a temporary file moved over it) with no
    // backup step.
    bool restoreText(const std::string& name, const std::string& text);
    // True when the output, or its backup, would take a cel's or a palette
    // file's place: by name, or as the same entry on disk.
    bool takesSetFile(const std::string& output) const;
    // Writes the whole new text under a temporary name of the program's own
    // beside the output; the name, or empty when none could be written.
    std::string writeTemporary(const std::string& output, const std::string& text);
    // Moves the written temporary file over the output in one step, keeping
    // the old file as the backup at the run's first save of the name; false
    // (the output as it was, the temporary file removed) when that fails.
    bool putInPlace(const std::string& temporary, const std::string& output);
    // How the swap of the new file with the old one went.
    enum class SwapResult { done, failed, notTried };
    // The first save's way when the disk can: the temporary file and the
    // old one swap names, then the old file replaces the backup. notTried
    // when there is no backup to make, the old file is hidden, or the disk
    // cannot swap (nothing has changed then).
    SwapResult swapWithOriginal(const std::string& temporary, const std::string& output);
    // At the first save of an output name in this run, on a disk that cannot
    // swap: its file as it stands becomes the backup through a second name,
    // the old backup being replaced in one step. Later saves keep that
    // backup. True when nothing went wrong.
    bool keepOriginal(const std::string& output);

    SetModel& set_;
    KissReport& report_;
    DosFiles& files_;
    // Output names (folded) whose backup this run has made or found unneeded.
    std::vector<std::string> backedUp_;
    // The file removeOnSave named, until a save has written the set.
    std::string served_;
    // The renames since the last save.
    RenameJournal journal_;
};

}  // namespace quillon
