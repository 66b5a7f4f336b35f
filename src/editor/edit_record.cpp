// One command's entry in the run's history.
#include "editor/edit_record.h"

#include <utility>

#include "editor/editor_context.h"
#include "state/editor_state.h"

namespace quillon {

EditRecord::EditRecord(Editor& ed, EditKind kind, unsigned parts)
    : ed_(ed),
      kind_(kind),
      place_(EditPlace::of(ed.state)),
      image_(ed.set, parts, ed.cursorCel()) {}

// A changed cel name in a rename is the file's new name on disk.
EditRecord::~EditRecord() {
    EditStep step{kind_, image_.changeSince(ed_.set), place_, EditPlace::of(ed_.state), {}, {}};
    if (step.change.empty()) return;
    if (kind_ == EditKind::rename) {
        for (const SetChange::Text& t : step.change.texts) {
            if (t.field != CelText::name) continue;
            step.fileBefore = t.value.before;
            step.fileAfter = t.value.after;
        }
    }
    ed_.state.edits.add(std::move(step));
}

}  // namespace quillon
