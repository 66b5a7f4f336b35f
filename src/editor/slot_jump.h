// The cursor's jump to a remembered entry of the active column (mark slots 1-7).
#pragma once

namespace quillon {

class Screen;
struct EditorState;

// Makes markSlot[activeColumn][k] (k 1-7) the cursor entry and redraws the
// column and the status panel; nothing happens when the slot is empty or its
// cel stands in the other column.
void jumpToSlot(Screen& screen, EditorState& state, int k);

}  // namespace quillon
