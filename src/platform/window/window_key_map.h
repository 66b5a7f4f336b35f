// The window's key mapping: SDL key presses to the PC-98 keys the program reads.
#pragma once

#ifdef QUILLON_HAVE_SDL2

#include <SDL.h>

#include <cstdint>

#include "platform/machine/key_code.h"

namespace quillon {

// What one SDL key press means to the emulated machine.
struct WindowKey {
    enum class Kind : std::uint8_t {
        none,  // not a key of its own: typed text arrives as SDL_TEXTINPUT
        key,   // `event` goes into the keyboard
        stop,  // the STOP key: the run ends at once
    };
    Kind kind = Kind::none;
    Key event{};
};

// Maps a key press (its key code, scan code and modifiers) by the platform's
// key table: F1-F10 and Shift+F1-F10, arrows, PageDown ROLL UP, PageUp ROLL
// DOWN, Insert INS, Delete DEL, Home HOME/CLR, Shift+Home SHIFT+HOME/CLR, End
// HELP, Enter 13, Tab 9, Backspace 8, Esc 27, Ctrl+A-Z 1-26, Ctrl+\ STOP.
// Without Num Lock the keypad gives the cursor and editing keys printed on it.
// Printable keys without Ctrl map to none: their text comes as text input.
WindowKey mapWindowKey(SDL_Keycode sym, SDL_Scancode scan, std::uint16_t mod);

}  // namespace quillon

#endif  // QUILLON_HAVE_SDL2
