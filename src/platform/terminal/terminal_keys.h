// The key mapping of the terminal front end: ncurses keys and typed text into PC-98 keys.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/machine/key_code.h"

namespace quillon {

namespace cp932 {
class Encoder;
}

// What one key read from the terminal means to the emulated machine.
struct TerminalKey {
    enum class Kind {
        ignored,  // no PC-98 key (Ctrl+@, a mouse event, a character without a CP932 form)
        keys,     // one key press: the keys it queues (a double-byte character is two)
        stop,     // the STOP key (Ctrl+\): the run ends at once
        resize,   // the terminal changed its size
    };
    Kind kind = Kind::ignored;
    std::vector<Key> events;
};

// An escape sequence a terminal may send for a key, and the ncurses KEY_* code
// it stands for.
struct KeySequence {
    const char* bytes;
    int curses;
};

// The sequences of the common terminal families (xterm, vt220, rxvt, the Linux
// console) for the keys of the PC-98 mapping. A terminal description often
// lacks some that its terminal sends all the same (Shift+F1 under TERM=screen
// inside tmux, Home and End as ESC [ 1 ~ and ESC [ 4 ~): unknown, such a
// sequence would reach the program as ESC and a row of typed characters.
// The front end teaches ncurses those its terminal description does not bind.
std::span<const KeySequence> commonKeySequences();

// The keypad's sequences in application keypad mode (ESC O and a letter, as
// xterm, vt220 and rxvt send them once ncurses has switched the keypad to
// that mode), each bound to a code that translateTerminalKey turns into the
// character printed on the key. The front end binds them over whatever the
// terminal description says: it leaves some unbound (the keypad "-" would
// reach the program as ESC, "O" and "m") and gives others codes of no PC-98
// key (KEY_A1 for the 7).
std::span<const KeySequence> keypadKeySequences();

// Teaches the current ncurses screen the sequences above: the common ones
// its terminal description leaves unbound, and the keypad's over whatever
// the description says.
void bindKeySequences();

// Translates what wget_wch gave: `isKeyCode` for a KEY_* code (KEY_CODE_YES),
// otherwise `code` is a typed character (a control byte or a Unicode code point).
TerminalKey translateTerminalKey(bool isKeyCode, std::uint32_t code, cp932::Encoder& encoder);

}  // namespace quillon
