// The place of an edit in the editor's state: taken as the state stands, and put back into it.
#include "state/edit_place.h"

#include "kiss/set_model.h"
#include "state/editor_state.h"

namespace quillon {

namespace {

// True when e is an entry of the column.
bool inColumn(const CelColumn& column, const CelEntry* e) {
    for (const CelEntry* x = column.first; x != nullptr; x = x->next) {
        if (x == e) return true;
    }
    return false;
}

}  // namespace

EditPlace placeOf(const EditorState& st) {
    return {st.activeColumn, st.cursorEntry, st.cursorRow,
            st.blockOn,      st.blockCount,  st.blockAnchor};
}

void putPlace(const EditPlace& place, EditorState& st, const SetModel& set) {
    st.setActiveColumn(place.activeColumn);
    st.cursorEntry = place.cursorEntry;
    st.cursorRow = place.cursorRow;
    st.blockOn = place.blockOn;
    st.blockCount = place.blockCount;
    st.blockAnchor = place.blockAnchor;
    for (int c = 0; c < 2; ++c) {
        for (CelEntry*& mark : st.markSlot[c]) {
            if (mark != nullptr && !inColumn(set.columns[c], mark)) mark = nullptr;
        }
    }
}

}  // namespace quillon
