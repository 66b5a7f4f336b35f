// The editor's key map as data: constant tables from key to command, one per menu.
#pragma once

#include <span>

#include "editor/command.h"
#include "platform/key_code.h"

namespace quillon {

// One key of a table and what it runs.
struct KeyBinding {
    Key key;
    Command command;
    int arg = 0;
};

// The binding of a key in a table, or none (the key does nothing there).
const KeyBinding* findBinding(std::span<const KeyBinding> table, Key key);

// The main level: ordinary bytes and special keys; a double-byte character
// is a key of its own and runs nothing.
std::span<const KeyBinding> mainKeyMap();
// F3, the KISS settings menu (one key).
std::span<const KeyBinding> kissMenuKeys();
// F4, the CEL settings menu (one key).
std::span<const KeyBinding> celMenuKeys();
// F4 then F10, the choice of a set for the position editing (until ESC).
std::span<const KeyBinding> positionMenuKeys();
// F5, the mark menu (one key).
std::span<const KeyBinding> markMenuKeys();
// F6, the jump and search mode (until ESC).
std::span<const KeyBinding> jumpModeKeys();

}  // namespace quillon
