// The window's key mapping: SDL key presses to the PC-98 keys the program reads.
#include "platform/window/window_key_map.h"

#ifdef QUILLON_HAVE_SDL2

#include <array>

namespace quillon {

namespace {

struct SpecialKey {
    SDL_Keycode sym;
    std::uint8_t code;
    std::uint8_t shiftedCode;  // with Shift held; 0 when Shift changes nothing
};

// Keys that are special keys of the PC-98 keyboard.
constexpr std::array<SpecialKey, 19> specialKeys = {{
    {SDLK_F1, KeyCode::f1, KeyCode::shiftF1},
    {SDLK_F2, KeyCode::f1 + 1, KeyCode::shiftF1 + 1},
    {SDLK_F3, KeyCode::f1 + 2, KeyCode::shiftF1 + 2},
    {SDLK_F4, KeyCode::f1 + 3, KeyCode::shiftF1 + 3},
    {SDLK_F5, KeyCode::f1 + 4, KeyCode::shiftF1 + 4},
    {SDLK_F6, KeyCode::f1 + 5, KeyCode::shiftF1 + 5},
    {SDLK_F7, KeyCode::f1 + 6, KeyCode::shiftF1 + 6},
    {SDLK_F8, KeyCode::f1 + 7, KeyCode::shiftF1 + 7},
    {SDLK_F9, KeyCode::f1 + 8, KeyCode::shiftF1 + 8},
    {SDLK_F10, KeyCode::f10, KeyCode::shiftF10},
    {SDLK_UP, KeyCode::up, 0},
    {SDLK_DOWN, KeyCode::down, 0},
    {SDLK_LEFT, KeyCode::left, 0},
    {SDLK_RIGHT, KeyCode::right, 0},
    {SDLK_PAGEDOWN, KeyCode::rollUp, 0},
    {SDLK_PAGEUP, KeyCode::rollDown, 0},
    {SDLK_INSERT, KeyCode::ins, 0},
    {SDLK_DELETE, KeyCode::del, 0},
    {SDLK_HOME, KeyCode::homeClr, KeyCode::shiftHomeClr},
}};

// Keys that give one control byte whatever the modifiers.
struct ByteKey {
    SDL_Keycode sym;
    std::uint8_t byte;
};
constexpr std::array<ByteKey, 5> byteKeys = {{
    {SDLK_RETURN, 13},
    {SDLK_KP_ENTER, 13},
    {SDLK_TAB, 9},
    {SDLK_BACKSPACE, 8},
    {SDLK_ESCAPE, 27},
}};

// The keypad without Num Lock: its keys are the cursor and editing keys printed on them.
struct KeypadKey {
    SDL_Keycode keypad;
    SDL_Keycode as;
};
constexpr std::array<KeypadKey, 10> keypadKeys = {{
    {SDLK_KP_8, SDLK_UP},
    {SDLK_KP_2, SDLK_DOWN},
    {SDLK_KP_4, SDLK_LEFT},
    {SDLK_KP_6, SDLK_RIGHT},
    {SDLK_KP_9, SDLK_PAGEUP},
    {SDLK_KP_3, SDLK_PAGEDOWN},
    {SDLK_KP_0, SDLK_INSERT},
    {SDLK_KP_PERIOD, SDLK_DELETE},
    {SDLK_KP_7, SDLK_HOME},
    {SDLK_KP_1, SDLK_END},
}};

// True for the backslash key, wherever a keyboard layout puts it (the
// Japanese layouts have it on the yen and "ro" keys).
bool isBackslashKey(SDL_Keycode sym, SDL_Scancode scan) {
    return sym == SDLK_BACKSLASH || scan == SDL_SCANCODE_BACKSLASH ||
           scan == SDL_SCANCODE_INTERNATIONAL1 || scan == SDL_SCANCODE_INTERNATIONAL3;
}

WindowKey special(std::uint8_t code) {
    return {WindowKey::Kind::key, Key::special(code)};
}
WindowKey byteKey(std::uint8_t b) {
    return {WindowKey::Kind::key, Key::byte(b)};
}

}  // namespace

WindowKey mapWindowKey(SDL_Keycode sym, SDL_Scancode scan, std::uint16_t mod) {
    const bool shift = (mod & KMOD_SHIFT) != 0;
    const bool ctrl = (mod & KMOD_CTRL) != 0;
    if ((mod & KMOD_NUM) == 0) {
        for (const KeypadKey& k : keypadKeys) {
            if (k.keypad == sym) sym = k.as;
        }
    }
    if (sym == SDLK_END) return special(KeyCode::help);
    for (const SpecialKey& k : specialKeys) {
        if (k.sym == sym) return special(shift && k.shiftedCode != 0 ? k.shiftedCode : k.code);
    }
    for (const ByteKey& k : byteKeys) {
        if (k.sym == sym) return byteKey(k.byte);
    }
    if (ctrl && isBackslashKey(sym, scan)) return {WindowKey::Kind::stop, {}};
    if (ctrl && sym >= SDLK_a && sym <= SDLK_z) {
        return byteKey(static_cast<std::uint8_t>(sym - SDLK_a + 1));
    }
    return {};
}

}  // namespace quillon

#endif  // QUILLON_HAVE_SDL2
