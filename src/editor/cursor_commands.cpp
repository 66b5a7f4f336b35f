// Cursor movement in the active column, the change of column and the cursor row of the list window.
#include "editor/cursor_commands.h"

#include "editor/editor_context.h"
#include "editor/slot_jump.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

constexpr int kPage = 7;
// Slots filled just before a jump to the first and the last entry.
constexpr int kFirstSlot = 6;
constexpr int kLastSlot = 7;

// One step of the cursor toward the last entry (+1) or the first (-1); in
// block mode blockCount follows. False when there is no entry that way.
bool step(EditorState& st, int direction) {
    const int c = st.activeColumn;
    CelEntry* cur = st.cursorEntry[c];
    if (cur == nullptr) return false;
    CelEntry* to = direction > 0 ? cur->next : cur->prev;
    if (to == nullptr) return false;
    st.cursorEntry[c] = to;
    if (st.blockOn[c]) st.blockCount[c] += direction;
    return true;
}

// The redraw after the cursor moved to another entry.
void afterMove(Editor& ed) {
    ed.redrawColumn();
    ed.screen.status.draw();
    ed.state.celChanged = true;
}

// One entry; at the end of the column nothing happens at all.
void moveOne(Editor& ed, int direction) {
    if (step(ed.state, direction)) afterMove(ed);
}

// Up to a page; redrawn even when no step was possible.
void movePage(Editor& ed, int direction) {
    if (ed.cursorCel() == nullptr) return;
    for (int i = 0; i < kPage && step(ed.state, direction); ++i) {
    }
    afterMove(ed);
}

// Also when the column already was the active one.
void activate(Editor& ed, int column) {
    ed.state.setActiveColumn(column);
    ed.screen.separators.draw();
    ed.redrawColumn();
    ed.screen.status.draw();
    ed.state.celChanged = true;
}

}  // namespace

void cursorUp(Editor& ed, int) {
    moveOne(ed, -1);
}
void cursorDown(Editor& ed, int) {
    moveOne(ed, +1);
}
void pageUp(Editor& ed, int) {
    movePage(ed, -1);
}
void pageDown(Editor& ed, int) {
    movePage(ed, +1);
}

// The jump finds the first entry from the cursor, so blockCount stays right.
void cursorToFirst(Editor& ed, int) {
    EditorState& st = ed.state;
    st.markSlot[st.activeColumn][kFirstSlot] = ed.set.columns[st.activeColumn].first;
    jumpToSlot(ed.screen, ed.state, kFirstSlot);
}

void cursorToLast(Editor& ed, int) {
    EditorState& st = ed.state;
    st.markSlot[st.activeColumn][kLastSlot] = ed.set.columns[st.activeColumn].last;
    jumpToSlot(ed.screen, ed.state, kLastSlot);
}

void activateLeftColumn(Editor& ed, int) {
    activate(ed, 0);
}
void activateRightColumn(Editor& ed, int) {
    activate(ed, 1);
}

void cursorRowUp(Editor& ed, int) {
    int& row = ed.state.cursorRow[ed.state.activeColumn];
    if (row > 1) --row;
    ed.redrawColumn();
}

void cursorRowDown(Editor& ed, int) {
    int& row = ed.state.cursorRow[ed.state.activeColumn];
    if (row < CelListView::rows) ++row;
    ed.redrawColumn();
}

}  // namespace quillon
