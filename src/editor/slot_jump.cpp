// The cursor's jump to a remembered entry of the active column (mark slots 1-7).
#include "editor/slot_jump.h"

#include <cstdint>

#include "kiss/set_model.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// Walks from the cursor of column c toward the first entry (count falling by
// one per step), then toward the last (count rising), starting each walk with
// count = blockCount[c]. True when target was met; count is then its value there.
bool findFromCursor(const EditorState& state, int c, const CelEntry* target, std::int32_t& count) {
    count = state.blockCount[c];
    for (const CelEntry* e = state.cursorEntry[c]; e != nullptr; e = e->prev, --count) {
        if (e == target) return true;
    }
    count = state.blockCount[c];
    for (const CelEntry* e = state.cursorEntry[c]; e != nullptr; e = e->next, ++count) {
        if (e == target) return true;
    }
    return false;
}

}  // namespace

// The target is searched for from the cursor, first toward the first entry
// and then toward the last, counting the steps so that in block mode
// blockCount follows the cursor. Outside block mode the same search only
// checks that the target is in the active column, and the jump does nothing
// when it is not: a mark left pointing at a cel that has since moved to the
// other column must never put the cursor into that column.
void jumpToSlot(Screen& screen, EditorState& state, int k) {
    if (k < 1 || k > 7) return;
    const int c = state.activeColumn;
    CelEntry* target = state.markSlot[c][k];
    if (target == nullptr) return;

    std::int32_t count = 0;
    if (!findFromCursor(state, c, target, count)) return;
    if (state.blockOn[c]) state.blockCount[c] = count;

    state.celChanged = true;
    state.cursorEntry[c] = target;
    screen.list.drawColumn(c);
    screen.status.draw();
}

}  // namespace quillon
