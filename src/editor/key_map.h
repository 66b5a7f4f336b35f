// The editor's key map at the main level as data: a constant table from key to command.
#pragma once

#include <span>

#include "ui/key_binding.h"

namespace quillon {

class Editor;

// The main level: ordinary bytes and special keys; a double-byte character
// is a key of its own and runs nothing. The menus own their tables.
std::span<const KeyBinding<Editor>> mainKeyMap();

}  // namespace quillon
