// Renumbering, the one setting of the KISS settings menu that is no field of the screen.
#include "editor/settings_commands.h"

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "kiss/renumbering.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

// The left column becomes the active one, out of block mode. When the right
// column was active, the status panel and celChanged follow the change of
// column as after any other change of the active column. FKiSS references
// follow their objects; those naming an object no cel has are counted on the
// message line.
void renumberCommand(Editor& ed, int) {
    const EditRecord record(ed, EditKind::renumber,
                            SetPart::allCels | SetPart::positions | SetPart::keptLines);
    if (!ed.set.columns[1].empty()) {
        ed.show(edMsg(ed.console.texts(), EdMsg::moveAllLeftBeforeRenumber), PromptKind::AnyKey);
        return;
    }
    const Renumbering done = renumberObjects(ed.set);
    const bool columnChanged = ed.state.activeColumn != 0;
    ed.state.setActiveColumn(0);
    ed.state.blockOn[0] = false;
    ed.state.blockCount[0] = 0;
    ed.screen.separators.draw();
    ed.screen.list.drawColumn(0);
    if (columnChanged) {
        ed.screen.status.draw();
        ed.state.celChanged = true;
    }
    ed.tellCount(EdMsg::keptReferencesPrefix, done.referencesKept, EdMsg::keptReferencesSuffix);
}

}  // namespace quillon
