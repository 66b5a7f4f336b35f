// The editor's key map at the main level as data: a constant table from key to command.
#pragma once

#include <span>
#include <vector>

#include "ui/function_key_bar.h"
#include "ui/key_binding.h"

namespace quillon {

class Editor;

// The main level: ordinary bytes and special keys; a double-byte character
// is a key of its own and runs nothing. The menus own their tables.
std::span<const KeyBinding<Editor>> mainKeyMap();
// The labels of the main level's function keys, as its table holds them.
BarLabels mainBar();
// The bar of every menu and mode of the program, as their key tables label
// them: the main level, the KISS settings, the CEL settings, the position
// set, jump, mark and the help pages.
std::vector<BarLabels> everyMenuBar();

}  // namespace quillon
