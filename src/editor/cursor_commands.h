// Cursor movement in the active column, the change of column and the cursor row of the list window.
#pragma once

namespace quillon {

class Editor;

void cursorUp(Editor& ed, int arg);
void cursorDown(Editor& ed, int arg);
// At most 7 entries up or down.
void pageUp(Editor& ed, int arg);
void pageDown(Editor& ed, int arg);
void cursorToFirst(Editor& ed, int arg);
void cursorToLast(Editor& ed, int arg);
void activateLeftColumn(Editor& ed, int arg);
void activateRightColumn(Editor& ed, int arg);
// ROLL UP and ROLL DOWN: the cursor row moves, the list scrolls under it.
void cursorRowUp(Editor& ed, int arg);
void cursorRowDown(Editor& ed, int arg);

}  // namespace quillon
