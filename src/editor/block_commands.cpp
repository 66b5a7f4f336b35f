// Block mode and the move of a block of cels to the other column.
#include "editor/block_commands.h"

#include <cstdint>

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// The run of entries from `first` to `last` in list order.
struct Block {
    CelEntry* first = nullptr;
    CelEntry* last = nullptr;
};

// The block's ends: the anchor is one end, and the other end lies
// |blockCount| steps away, toward the last entry when the count is positive.
// That end is the cursor entry; should the count ever run past the column's
// end, the walk stops at the last entry it reached.
Block blockOf(const EditorState& st, int c) {
    CelEntry* anchor = st.blockAnchor[c];
    std::int32_t n = st.blockCount[c];
    CelEntry* other = anchor;
    if (n > 0) {
        for (; n > 0 && other->next != nullptr; --n) other = other->next;
        return {anchor, other};
    }
    for (; n < 0 && other->prev != nullptr; ++n) other = other->prev;
    return {other, anchor};
}

// True when e lies in the block.
bool inBlock(const Block& b, const CelEntry* e) {
    for (const CelEntry* x = b.first; x != nullptr; x = x->next) {
        if (x == e) return true;
        if (x == b.last) break;
    }
    return false;
}

// Takes the block out of column c; the cursor goes to the entry after it,
// or before it when it ended the column.
void unlink(SetModel& set, EditorState& st, int c, const Block& b) {
    CelColumn& col = set.columns[c];
    CelEntry* before = b.first->prev;
    CelEntry* after = b.last->next;
    if (before == nullptr && after == nullptr) {
        col.first = col.last = nullptr;
        st.cursorEntry[c] = nullptr;
    } else if (before == nullptr) {
        after->prev = nullptr;
        col.first = after;
        st.cursorEntry[c] = after;
    } else if (after == nullptr) {
        before->next = nullptr;
        col.last = before;
        st.cursorEntry[c] = before;
    } else {
        before->next = after;
        after->prev = before;
        st.cursorEntry[c] = after;
    }
    b.first->prev = nullptr;
    b.last->next = nullptr;
}

// Links the block into column c behind its cursor entry (at the start of an
// empty column, whose cursor then stands on the block's first entry).
void insertBehindCursor(SetModel& set, EditorState& st, int c, const Block& b) {
    CelColumn& col = set.columns[c];
    CelEntry* t = st.cursorEntry[c];
    if (t == nullptr) {
        col.first = b.first;
        col.last = b.last;
        st.cursorEntry[c] = b.first;
        return;
    }
    CelEntry* n = t->next;
    t->next = b.first;
    b.first->prev = t;
    if (n == nullptr) {
        col.last = b.last;
    } else {
        n->prev = b.last;
        b.last->next = n;
    }
}

}  // namespace

void toggleBlockMode(Editor& ed, int) {
    EditorState& st = ed.state;
    const int c = st.activeColumn;
    st.blockOn[c] = !st.blockOn[c];
    st.blockCount[c] = 0;
    if (st.blockOn[c]) st.blockAnchor[c] = st.cursorEntry[c];
    ed.redrawColumn();
}

// Only links change: every entry of the block leaves the one column and
// enters the other in its order; marks on moved entries are cleared.
void moveBlock(Editor& ed, int) {
    const EditRecord record(ed, EditKind::blockMove, SetPart::order);
    EditorState& st = ed.state;
    const int a = st.activeColumn;
    const int o = st.otherColumn;
    if (!st.blockOn[a] || st.cursorEntry[a] == nullptr || st.blockAnchor[a] == nullptr) {
        st.celChanged = true;
        return;
    }
    const Block block = blockOf(st, a);
    for (int k = 1; k < static_cast<int>(st.markSlot[a].size()); ++k) {
        if (st.markSlot[a][k] != nullptr && inBlock(block, st.markSlot[a][k])) {
            st.markSlot[a][k] = nullptr;
        }
    }
    unlink(ed.set, st, a, block);
    insertBehindCursor(ed.set, st, o, block);
    for (int c = 0; c < 2; ++c) {
        st.blockOn[c] = false;
        st.blockCount[c] = 0;
    }
    st.setActiveColumn(o);
    ed.screen.separators.draw();
    ed.screen.list.drawColumn(a);
    ed.screen.list.drawColumn(o);
    ed.screen.status.draw();
    st.celChanged = true;
}

}  // namespace quillon
