// One key of a key table and the command it runs; every table of the program's modes is made of
// them.
#pragma once

#include <span>
#include <string_view>

#include "platform/machine/key_code.h"

namespace quillon {

// One key of a table and what it runs on the mode's context (the editor, the
// help mode, one edit of a line). `arg` is the number the key stands for (a
// digit, a mark slot, a set, a page); commands that need none ignore it. A
// function key's row of a menu holds the label the bar shows for it (six
// cells, as written in the source; see barLabels).
template <class Context>
struct KeyBinding {
    using Command = void (*)(Context& context, int arg);
    Key key;
    Command command;
    int arg = 0;
    std::string_view label = {};
};

// The keys of the tables: an ordinary key (one byte), a special key, F1-F10
// and SHIFT+F1-F10 by number, CTRL+letter.
constexpr Key plain(int byte) {
    return Key::byte(static_cast<std::uint8_t>(byte));
}
constexpr Key special(int code) {
    return Key::special(static_cast<std::uint8_t>(code));
}
constexpr Key fn(int n) {
    return special(KeyCode::f1 + n - 1);
}
constexpr Key shiftFn(int n) {
    return special(KeyCode::shiftF1 + n - 1);
}
constexpr Key ctrl(char letter) {
    return plain(ControlKey::ctrl(letter));
}

// The binding of a key in a table, or none (the key does nothing there). A
// linear look-up: the tables are short and a key press is rare.
template <class Context>
const KeyBinding<Context>* findBinding(std::span<const KeyBinding<Context>> table, Key key) {
    for (const KeyBinding<Context>& b : table) {
        if (b.key == key) return &b;
    }
    return nullptr;
}

}  // namespace quillon
