// Block mode and the move of a block of cels to the other column.
#pragma once

namespace quillon {

class Editor;

// TAB and F10: block mode on or off in the active column.
void toggleBlockMode(Editor& ed, int arg);
// M: the block leaves the active column and lands behind the other column's
// cursor entry; that column becomes the active one.
void moveBlock(Editor& ed, int arg);

}  // namespace quillon
