// The run's history of edits: each step's change of the set, where it was made, and how far undo
// went.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kiss/set_change.h"

namespace quillon {

// The commands that change the set, one kind a step.
enum class EditKind : std::uint8_t {
    objectNumber,
    split,
    fixValue,
    sets,
    position,
    comment,
    screenSize,
    outerColor,
    kcfFile,
    paletteNumber,
    deletion,
    undeletion,
    rename,
    blockMove,
    renumber,
    drag,
    count
};

// Where an edit was made: the active column and, for each column, its
// cursor entry, the cursor's row and block mode.
struct EditPlace {
    int activeColumn = 0;
    std::array<CelEntry*, 2> cursorEntry{};
    std::array<int, 2> cursorRow{};
    std::array<bool, 2> blockOn{};
    std::array<std::int32_t, 2> blockCount{};
    std::array<CelEntry*, 2> blockAnchor{};
};

// Another CNF of the folder that a rename rewrote: its bytes before and after.
struct RewrittenCnf {
    std::string name;
    BeforeAfter<std::string> text;
};

// One command's change. A cel file renamed on disk keeps its name before and
// after (both empty when no file was renamed), with the other CNFs the
// rename rewrote.
struct EditStep {
    EditKind kind{};
    SetChange change;
    EditPlace before;
    EditPlace after;
    std::string fileBefore;
    std::string fileAfter;
    std::vector<RewrittenCnf> otherCnfs;
};

// The steps of the run in their order, and how many of them are made (the
// others were undone). It lasts the whole run; a save leaves it as it is.
class EditHistory {
  public:
    // A new step; the undone steps ahead of it are dropped.
    void add(EditStep step);
    // The step an undo takes back, or none.
    const EditStep* toUndo() const;
    // The step a redo makes again, or none.
    const EditStep* toRedo() const;
    // The step of toUndo() was taken back.
    void undone() { --made_; }
    // The step of toRedo() was made again.
    void redone() { ++made_; }
    // Steps held, made or undone.
    std::size_t size() const { return steps_.size(); }

  private:
    std::vector<EditStep> steps_;
    std::size_t made_ = 0;
};

}  // namespace quillon
