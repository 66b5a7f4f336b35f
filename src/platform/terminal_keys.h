// The key mapping of the terminal front end: ncurses keys and typed text into PC-98 key events.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/key_code.h"

namespace quillon {

namespace cp932 {
class Encoder;
}

// What one key read from the terminal means to the emulated machine.
struct TerminalKey {
    enum class Kind {
        ignored,  // no PC-98 key (Ctrl+@, a mouse event, a character without a CP932 form)
        keys,     // one key press: the events it queues (a double-byte character is two)
        stop,     // the STOP key (Ctrl+\): the run ends at once
        resize,   // the terminal changed its size
    };
    Kind kind = Kind::ignored;
    std::vector<KeyEvent> events;
};

// Translates what wget_wch gave: `isKeyCode` for a KEY_* code (KEY_CODE_YES),
// otherwise `code` is a typed character (a control byte or a Unicode code point).
TerminalKey translateTerminalKey(bool isKeyCode, std::uint32_t code, cp932::Encoder& encoder);

}  // namespace quillon
