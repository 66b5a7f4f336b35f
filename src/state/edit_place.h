// The place of an edit in the editor's state: taken as the state stands, and put back into it.
#pragma once

#include "state/edit_history.h"

namespace quillon {

class SetModel;
struct EditorState;

// The place as the state stands.
EditPlace placeOf(const EditorState& state);
// Puts the cursor, the column and block mode back; marks that no longer name
// an entry of their column are cleared.
void putPlace(const EditPlace& place, EditorState& state, const SetModel& set);

}  // namespace quillon
