// The renames of cel files since the set was last saved, and the other CNFs they rewrote, in order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quillon {

// One step of a rename: a cel file renamed on disk, or another CNF of the
// folder rewritten (its text and its backup as they stood before).
struct RenameStep {
    enum class Kind { fileRenamed, cnfRewritten } kind = Kind::fileRenamed;
    // fileRenamed: `name` became `newName`. cnfRewritten: the CNF `name`.
    std::string name;
    std::string newName;
    std::string oldText;
    // The CNF's backup before the step (none: it had none), and whether the
    // run had made or found it already.
    std::optional<std::string> oldBackup;
    bool backupTaken = false;
};

// What a run ending unsaved puts back, newest step first. Plain data: the
// writer records into it and undoes it.
struct RenameJournal {
    std::vector<RenameStep> steps;
};

}  // namespace quillon
