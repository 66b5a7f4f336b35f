// The position editing of the cel menu: the cursor cel's initial position in each set, until ESC.
#pragma once

#include <string_view>

#include "ui/function_key_bar.h"

namespace quillon {

class Editor;

// Menu 3 and its loop: F1-F10 choose the set 0-9 to edit, ESC ends it.
void editPositions(Editor& ed, int arg);
// The labels of menu 3's bar, as its key table holds them.
BarLabels positionSetBar();
// Edits the position of the cursor cel's object in set `arg` (0-9).
void editPositionInSet(Editor& ed, int arg);
// Stores the position ("*" or "x,y") of an object in set s (0-9): the one
// change of a position, made by the position edit and by the set view.
void storePosition(Editor& ed, int object, int s, std::string_view position);

}  // namespace quillon
