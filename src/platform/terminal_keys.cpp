// The terminal key mapping: function keys, cursor keys, control bytes and typed text.
#include "platform/terminal_keys.h"

#include <curses.h>

#include <array>
#include <string>

#include "platform/cp932.h"

namespace quillon {

namespace {

// ncurses key codes and the PC-98 special key each one stands for. PageDown
// is ROLL UP and PageUp ROLL DOWN, as PC-98 emulators map them; End is HELP.
struct SpecialKeyEntry {
    int curses;
    std::uint8_t code;
};
constexpr std::array<SpecialKeyEntry, 11> kSpecialKeys = {{
    {KEY_UP, KeyCode::up},
    {KEY_DOWN, KeyCode::down},
    {KEY_LEFT, KeyCode::left},
    {KEY_RIGHT, KeyCode::right},
    {KEY_NPAGE, KeyCode::rollUp},
    {KEY_PPAGE, KeyCode::rollDown},
    {KEY_IC, KeyCode::ins},
    {KEY_DC, KeyCode::del},
    {KEY_HOME, KeyCode::homeClr},
    {KEY_SHOME, KeyCode::shiftHomeClr},
    {KEY_END, KeyCode::help},
}};

// The control byte for the STOP key (Ctrl+\).
constexpr std::uint32_t kStopByte = 28;

TerminalKey special(std::uint8_t code) {
    return {TerminalKey::Kind::keys, {KeyEvent::key(code)}};
}
TerminalKey byte(std::uint8_t b) {
    return {TerminalKey::Kind::keys, {KeyEvent::byte(b)}};
}

// A KEY_* code: function keys (F13-F22 are Shift+F1-F10 in terminfo), the
// cursor and editing keys, Enter and Backspace.
TerminalKey translateKeyCode(int code) {
    if (code >= KEY_F(1) && code <= KEY_F(10)) {
        return special(static_cast<std::uint8_t>(KeyCode::f1 + (code - KEY_F(1))));
    }
    if (code >= KEY_F(13) && code <= KEY_F(22)) {
        return special(static_cast<std::uint8_t>(KeyCode::shiftF1 + (code - KEY_F(13))));
    }
    for (const SpecialKeyEntry& e : kSpecialKeys) {
        if (e.curses == code) return special(e.code);
    }
    switch (code) {
        case KEY_ENTER:
            return byte(13);
        case KEY_BACKSPACE:
            return byte(8);
        case KEY_RESIZE:
            return {TerminalKey::Kind::resize, {}};
        default:
            return {};
    }
}

// The UTF-8 form of a code point (below 0x110000, not a surrogate).
std::string utf8Of(std::uint32_t cp) {
    std::string s;
    auto put = [&s](std::uint32_t b) { s += static_cast<char>(b); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace

TerminalKey translateTerminalKey(bool isKeyCode, std::uint32_t code, cp932::Encoder& encoder) {
    if (isKeyCode) return translateKeyCode(static_cast<int>(code));
    if (code == kStopByte) return {TerminalKey::Kind::stop, {}};
    if (code == 127) return byte(8);  // the Backspace key of most terminals
    if (code == 0 || (code > 26 && code < 32 && code != 27)) return {};
    if (code < 128) return byte(static_cast<std::uint8_t>(code));
    // Typed text: the character's CP932 bytes, queued together.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    const std::string utf8 = utf8Of(code);
    std::string bytes;
    if (!encoder.convert(utf8, bytes) || bytes.empty()) return {};
    TerminalKey key{TerminalKey::Kind::keys, {}};
    for (char c : bytes) key.events.push_back(KeyEvent::byte(static_cast<std::uint8_t>(c)));
    return key;
}

}  // namespace quillon
