// The function-key menus: F3, F4 and F5 take one key; the F6 jump mode takes keys until ESC.
#pragma once

#include "ui/function_key_bar.h"

namespace quillon {

class Editor;

// F3: the KISS settings menu.
void kissMenu(Editor& ed, int arg);
// F4: the CEL settings menu; the message line is cleared afterwards.
void celMenu(Editor& ed, int arg);
// F5: remember the cursor entry in mark 1-5.
void markMenu(Editor& ed, int arg);
// F6: jumps to marks, to the first and last entry, and the keyword search, until ESC.
void jumpMode(Editor& ed, int arg);

// The labels of the menus' bars, as their key tables hold them.
BarLabels kissMenuBar();
BarLabels celMenuBar();
BarLabels markMenuBar();
BarLabels jumpModeBar();

}  // namespace quillon
