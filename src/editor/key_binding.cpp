// One key of a key table and the command it runs; every table of the editor is made of them.
#include "editor/key_binding.h"

namespace quillon {

// A linear look-up: the tables are short and a key press is rare.
const KeyBinding* findBinding(std::span<const KeyBinding> table, Key key) {
    for (const KeyBinding& b : table) {
        if (b.key == key) return &b;
    }
    return nullptr;
}

}  // namespace quillon
