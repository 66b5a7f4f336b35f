// The five marks of each column: remembering the cursor entry and jumping back to it.
#pragma once

namespace quillon {

class Editor;

// CTRL+K, then one byte "1"-"5".
void rememberByCtrlK(Editor& ed, int arg);
// CTRL+Q, then one byte "1"-"5".
void jumpByCtrlQ(Editor& ed, int arg);
// Mark `arg` (1-5) of the active column becomes the cursor entry; shows "Memory<k> ".
void rememberMark(Editor& ed, int arg);
// Jumps to mark `arg` (1-5) of the active column.
void jumpToMark(Editor& ed, int arg);

}  // namespace quillon
