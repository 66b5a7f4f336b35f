// One command's entry in the run's history: what it may change, taken before it runs, compared
// after.
#pragma once

#include <cstddef>

#include "kiss/set_image.h"
#include "state/edit_history.h"

namespace quillon {

class Editor;

// Made at the start of a command that changes the set, with the parts of the
// set it may change (SetPart; SetPart::oneCel names the cursor cel). When it
// goes out of scope, what changed becomes one step of the history, with the
// place the command started from and the place it left, and the renames on
// disk the writer recorded meanwhile; a command that changed nothing adds no
// step.
class EditRecord {
  public:
    EditRecord(Editor& ed, EditKind kind, unsigned parts);
    ~EditRecord();
    EditRecord(const EditRecord&) = delete;
    EditRecord& operator=(const EditRecord&) = delete;

  private:
    Editor& ed_;
    EditKind kind_;
    EditPlace place_;
    SetImage image_;
    std::size_t renameMark_;  // the writer's renames recorded before the command
};

}  // namespace quillon
