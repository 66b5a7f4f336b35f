// The editor's one mode engine: a key table, one key or keys until ESC, what is drawn on entering
// and leaving.
#pragma once

#include <span>

#include "editor/key_binding.h"

namespace quillon {

class Editor;

// A mode of the editor. A one-key mode takes exactly one key: a key of its
// table runs its command, any other key (ESC included) runs nothing. A mode
// until ESC takes keys, running those of its table, until ESC.
struct KeyMode {
    enum class Length { oneKey, untilEscape };
    std::span<const KeyBinding> keys;
    Length length = Length::oneKey;
    void (*enter)(Editor& ed) = nullptr;  // draws the mode's bar and prompt
    void (*leave)(Editor& ed) = nullptr;  // draws what stands after the mode
};

// Runs the mode. When the run ends inside it, it returns at once without
// leaving (the last screen stays as it was during the wait); false then.
bool runKeyMode(Editor& ed, const KeyMode& mode);

}  // namespace quillon
