// The PC-98 special-key codes and the key events the keyboard queues.
#pragma once

#include <cstdint>

namespace quillon {

// Codes of the special keys: delivered as 0 then the code by nextKey, and as
// 0xFF then the code by pollInputByte.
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
inline constexpr std::uint8_t f1 = 0x62;   // F1..F10 = 0x62..0x6B
inline constexpr std::uint8_t f10 = 0x6B;
inline constexpr std::uint8_t shiftF1 = 0x82;  // SHIFT+F1..F10 = 0x82..0x8B
inline constexpr std::uint8_t shiftF10 = 0x8B;
inline constexpr std::uint8_t shiftHomeClr = 0xAE;
}  // namespace KeyCode

// One key press as the keyboard queues it: an ordinary byte, or a special key.
struct KeyEvent {
    bool special = false;
    std::uint8_t code = 0;  // the byte, or the special-key code

    static KeyEvent byte(std::uint8_t b) { return {false, b}; }
    static KeyEvent key(std::uint8_t c) { return {true, c}; }
    bool operator==(const KeyEvent&) const = default;
};

}  // namespace quillon
