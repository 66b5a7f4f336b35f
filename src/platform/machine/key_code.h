// The PC-98 special-key codes, the control bytes and the key: what a front end queues and the
// program reads.
#pragma once

#include <cstdint>

namespace quillon {

// Codes of the special keys (Key::special), read as 0 by a one-byte read.
namespace KeyCode {
inline constexpr std::uint8_t rollUp = 0x36;
inline constexpr std::uint8_t rollDown = 0x37;
inline constexpr std::uint8_t ins = 0x38;
inline constexpr std::uint8_t del = 0x39;
inline constexpr std::uint8_t up = 0x3A;
inline constexpr std::uint8_t left = 0x3B;
inline constexpr std::uint8_t right = 0x3C;
inline constexpr std::uint8_t down = 0x3D;
inline constexpr std::uint8_t homeClr = 0x3E;
inline constexpr std::uint8_t help = 0x3F;
inline constexpr std::uint8_t f1 = 0x62;  // F1..F10 = 0x62..0x6B
inline constexpr std::uint8_t f10 = 0x6B;
inline constexpr std::uint8_t shiftF1 = 0x82;  // SHIFT+F1..F10 = 0x82..0x8B
inline constexpr std::uint8_t shiftF10 = 0x8B;
inline constexpr std::uint8_t shiftHomeClr = 0xAE;
// SHIFT and a cursor key, as SHIFT+HOME/CLR lies above HOME/CLR (the set
// view's steps of eight pixels; the front ends send them only there).
inline constexpr std::uint8_t shiftUp = 0xAA;
inline constexpr std::uint8_t shiftLeft = 0xAB;
inline constexpr std::uint8_t shiftRight = 0xAC;
inline constexpr std::uint8_t shiftDown = 0xAD;
}  // namespace KeyCode

// The bytes of the control keys, named once for every key table.
namespace ControlKey {
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tabKey = 9;
inline constexpr std::uint8_t returnKey = 13;
inline constexpr std::uint8_t escape = 27;

// CTRL+letter: 1 for CTRL+A .. 26 for CTRL+Z.
constexpr std::uint8_t ctrl(char letter) {
    return static_cast<std::uint8_t>(letter - 'A' + 1);
}
}  // namespace ControlKey

// What the mouse did in a picture shown in place of the monitor: its button
// went down, the mouse moved with the button down, the button came up.
enum class PointerAction : std::uint8_t { none, press, move, release };

// One key: a byte, a special key, a whole double-byte character (both its
// bytes), the request to close the window (no key of the PC-98: the front
// end's close button, delivered in the key queue so that the editor meets it
// where it stands), or a mouse action at a pixel of the picture shown. A
// front end queues a typed character as its two bytes; the keyboard hands
// them out joined as one character key.
struct Key {
    enum class Kind : std::uint8_t { byte, special, character, closeRequest, pointer };
    Kind kind = Kind::byte;
    std::uint8_t code = 0;   // the byte, the special-key code, the lead byte, the PointerAction
    std::uint8_t trail = 0;  // the second byte of a character
    int x = 0, y = 0;        // the pixel of a mouse action

    static constexpr Key byte(std::uint8_t b) { return {Kind::byte, b, 0}; }
    static constexpr Key special(std::uint8_t c) { return {Kind::special, c, 0}; }
    static constexpr Key character(std::uint8_t lead, std::uint8_t t) {
        return {Kind::character, lead, t};
    }
    static constexpr Key close() { return {Kind::closeRequest, 0, 0}; }
    static constexpr Key mouse(PointerAction a, int px, int py) {
        return {Kind::pointer, static_cast<std::uint8_t>(a), 0, px, py};
    }
    // The mouse action of a pointer key; none for any other.
    constexpr PointerAction pointer() const {
        return kind == Kind::pointer ? static_cast<PointerAction>(code) : PointerAction::none;
    }

    // True for the ordinary key of byte b.
    constexpr bool isByte(std::uint8_t b) const { return kind == Kind::byte && code == b; }
    // True for the special key of code c.
    constexpr bool isSpecial(std::uint8_t c) const { return kind == Kind::special && code == c; }
    // The function key number 1-10 of F1-F10, else 0.
    constexpr int functionKey() const {
        return kind == Kind::special && code >= KeyCode::f1 && code <= KeyCode::f10
                   ? code - KeyCode::f1 + 1
                   : 0;
    }
    // The byte a PC-98 one-byte read gives for this key: the byte itself, the
    // first byte of a character, 0 for a special key. The keys that are no
    // PC-98 keys never get here: the console takes a close request before any
    // read sees it, and a mouse action is queued only while the set view
    // reads keys; they would give 0.
    constexpr std::uint8_t firstByte() const {
        return kind == Kind::byte || kind == Kind::character ? code : 0;
    }
    bool operator==(const Key&) const = default;
};

}  // namespace quillon
