// Cursor movement in the active column, the change of column and the cursor row of the list window.
#pragma once

namespace quillon {

class Editor;

// One entry up or down.
void cursorUp(Editor& ed, int arg);
void cursorDown(Editor& ed, int arg);
// At most 7 entries up or down.
void pageUp(Editor& ed, int arg);
void pageDown(Editor& ed, int arg);
// To the column's first or last entry.
void cursorToFirst(Editor& ed, int arg);
void cursorToLast(Editor& ed, int arg);
// The left or right column becomes the active one.
void activateLeftColumn(Editor& ed, int arg);
void activateRightColumn(Editor& ed, int arg);
// ROLL UP and ROLL DOWN: the cursor row moves, the list scrolls under it.
void cursorRowUp(Editor& ed, int arg);
void cursorRowDown(Editor& ed, int arg);

}  // namespace quillon
