// The run's history of edits.
#include "state/edit_history.h"

#include <utility>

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

EditPlace EditPlace::of(const EditorState& st) {
    return {st.activeColumn, st.cursorEntry, st.cursorRow,
            st.blockOn,      st.blockCount,  st.blockAnchor};
}

void EditPlace::putInto(EditorState& st, const SetModel& set) const {
    st.setActiveColumn(activeColumn);
    st.cursorEntry = cursorEntry;
    st.cursorRow = cursorRow;
    st.blockOn = blockOn;
    st.blockCount = blockCount;
    st.blockAnchor = blockAnchor;
    for (int c = 0; c < 2; ++c) {
        for (CelEntry*& mark : st.markSlot[c]) {
            if (mark != nullptr && !inColumn(set.columns[c], mark)) mark = nullptr;
        }
    }
}

void EditHistory::add(EditStep step) {
    steps_.resize(made_);
    steps_.push_back(std::move(step));
    made_ = steps_.size();
}

const EditStep* EditHistory::toUndo() const {
    return made_ == 0 ? nullptr : &steps_[made_ - 1];
}

const EditStep* EditHistory::toRedo() const {
    return made_ == steps_.size() ? nullptr : &steps_[made_];
}

}  // namespace quillon
