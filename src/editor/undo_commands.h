// Undo and redo at the main level: the last step of the run's history taken back or made again.
#pragma once

namespace quillon {

class Editor;

// CTRL+U: the last made step taken back; the cursor, the column and the
// screen go back to where it was made, and the message line tells what was
// undone.
void undoEdit(Editor& ed, int arg);
// CTRL+O: the first undone step made again; the cursor goes where the step
// left it.
void redoEdit(Editor& ed, int arg);

}  // namespace quillon
