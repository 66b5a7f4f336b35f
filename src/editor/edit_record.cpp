// One command's entry in the run's history.
#include "editor/edit_record.h"

#include <utility>

#include "editor/editor_context.h"
#include "kiss/cnf_writer.h"
#include "platform/dos/dos_files.h"
#include "state/edit_place.h"
#include "state/editor_state.h"

namespace quillon {

EditRecord::EditRecord(Editor& ed, EditKind kind, unsigned parts)
    : ed_(ed),
      kind_(kind),
      place_(placeOf(ed.state)),
      image_(ed.set, parts, ed.cursorCel()),
      renameMark_(ed.writer.renameMark()) {}

// What the command renamed on disk is what the writer recorded meanwhile: a
// cel file's two names, and each other CNF it rewrote with its bytes before
// (as recorded) and after (as they are now).
EditRecord::~EditRecord() {
    EditStep step{kind_, image_.changeSince(ed_.set), place_, placeOf(ed_.state), {}, {}, {}};
    const std::vector<RenameStep>& renames = ed_.writer.renames().steps;
    for (std::size_t i = renameMark_; i < renames.size(); ++i) {
        const RenameStep& r = renames[i];
        if (r.kind == RenameStep::Kind::fileRenamed) {
            step.fileBefore = r.name;
            step.fileAfter = r.newName;
            continue;
        }
        RewrittenCnf cnf{r.name, {r.oldText, {}}};
        if (ed_.files.readFile(r.name, cnf.text.after, PathScope::Any) != IoResult::ok) continue;
        step.otherCnfs.push_back(std::move(cnf));
    }
    if (step.change.empty() && step.fileBefore.empty()) return;
    ed_.state.edits.add(std::move(step));
}

}  // namespace quillon
