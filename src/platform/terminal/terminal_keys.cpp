// The terminal key mapping: function keys, cursor keys, control bytes and typed text.
#include "platform/terminal/terminal_keys.h"

#include <curses.h>

#include <array>
#include <string>

#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"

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

// The codes of the keypad's characters: far above KEY_MAX and above the codes
// ncurses gives the extended keys of a terminal description.
constexpr int kKeypadBase = KEY_MAX + 0x1000;
constexpr int keypadCode(char c) {
    return kKeypadBase + c;
}

// The control byte for the STOP key (Ctrl+\).
constexpr std::uint32_t kStopByte = 28;

TerminalKey special(std::uint8_t code) {
    return {TerminalKey::Kind::keys, {Key::special(code)}};
}
TerminalKey byte(std::uint8_t b) {
    return {TerminalKey::Kind::keys, {Key::byte(b)}};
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
    if (code > kKeypadBase && code < kKeypadBase + 128) {
        return byte(static_cast<std::uint8_t>(code - kKeypadBase));
    }
    switch (code) {
        case KEY_ENTER:
            return byte(13);
        case KEY_BACKSPACE:
            return byte(8);
        case KEY_SUSPEND:  // Ctrl+Z, under descriptions that name it (TERM=linux)
            return byte(26);
        case KEY_RESIZE:
            return {TerminalKey::Kind::resize, {}};
        default:
            return {};
    }
}

// Shift+Fn as terminfo numbers it: F13-F22.
constexpr int shiftF(int n) {
    return KEY_F(12 + n);
}

constexpr KeySequence kCommonSequences[] = {
    // F1-F10: xterm, vt220/rxvt, the Linux console.
    {"\033OP", KEY_F(1)},
    {"\033OQ", KEY_F(2)},
    {"\033OR", KEY_F(3)},
    {"\033OS", KEY_F(4)},
    {"\033[11~", KEY_F(1)},
    {"\033[12~", KEY_F(2)},
    {"\033[13~", KEY_F(3)},
    {"\033[14~", KEY_F(4)},
    {"\033[15~", KEY_F(5)},
    {"\033[[A", KEY_F(1)},
    {"\033[[B", KEY_F(2)},
    {"\033[[C", KEY_F(3)},
    {"\033[[D", KEY_F(4)},
    {"\033[[E", KEY_F(5)},
    {"\033[17~", KEY_F(6)},
    {"\033[18~", KEY_F(7)},
    {"\033[19~", KEY_F(8)},
    {"\033[20~", KEY_F(9)},
    {"\033[21~", KEY_F(10)},
    // Shift+F1-F10 with the xterm modifier parameter 2.
    {"\033[1;2P", shiftF(1)},
    {"\033[1;2Q", shiftF(2)},
    {"\033[1;2R", shiftF(3)},
    {"\033[1;2S", shiftF(4)},
    {"\033O2P", shiftF(1)},
    {"\033O2Q", shiftF(2)},
    {"\033O2R", shiftF(3)},
    {"\033O2S", shiftF(4)},
    {"\033[15;2~", shiftF(5)},
    {"\033[17;2~", shiftF(6)},
    {"\033[18;2~", shiftF(7)},
    {"\033[19;2~", shiftF(8)},
    {"\033[20;2~", shiftF(9)},
    {"\033[21;2~", shiftF(10)},
    // Cursor keys, normal and application mode.
    {"\033[A", KEY_UP},
    {"\033[B", KEY_DOWN},
    {"\033[C", KEY_RIGHT},
    {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},
    {"\033OB", KEY_DOWN},
    {"\033OC", KEY_RIGHT},
    {"\033OD", KEY_LEFT},
    // The editing keys.
    {"\033[2~", KEY_IC},
    {"\033[3~", KEY_DC},
    {"\033[5~", KEY_PPAGE},
    {"\033[6~", KEY_NPAGE},
    {"\033[1~", KEY_HOME},
    {"\033[7~", KEY_HOME},
    {"\033[H", KEY_HOME},
    {"\033OH", KEY_HOME},
    {"\033[1;2H", KEY_SHOME},
    {"\033[7$", KEY_SHOME},
    {"\033[4~", KEY_END},
    {"\033[8~", KEY_END},
    {"\033[F", KEY_END},
    {"\033OF", KEY_END},
};

constexpr KeySequence kKeypadSequences[] = {
    {"\033Op", keypadCode('0')}, {"\033Oq", keypadCode('1')}, {"\033Or", keypadCode('2')},
    {"\033Os", keypadCode('3')}, {"\033Ot", keypadCode('4')}, {"\033Ou", keypadCode('5')},
    {"\033Ov", keypadCode('6')}, {"\033Ow", keypadCode('7')}, {"\033Ox", keypadCode('8')},
    {"\033Oy", keypadCode('9')}, {"\033Oj", keypadCode('*')}, {"\033Ok", keypadCode('+')},
    {"\033Ol", keypadCode(',')}, {"\033Om", keypadCode('-')}, {"\033On", keypadCode('.')},
    {"\033Oo", keypadCode('/')}, {"\033OX", keypadCode('=')}, {"\033OM", KEY_ENTER},
};

}  // namespace

std::span<const KeySequence> commonKeySequences() {
    return kCommonSequences;
}

std::span<const KeySequence> keypadKeySequences() {
    return kKeypadSequences;
}

void bindKeySequences() {
    for (const KeySequence& k : kCommonSequences) {
        if (key_defined(k.bytes) == 0) define_key(k.bytes, k.curses);
    }
    for (const KeySequence& k : kKeypadSequences) define_key(k.bytes, k.curses);
}

TerminalKey translateTerminalKey(bool isKeyCode, std::uint32_t code, cp932::Encoder& encoder) {
    if (isKeyCode) return translateKeyCode(static_cast<int>(code));
    if (code == kStopByte) return {TerminalKey::Kind::stop, {}};
    if (code == 127) return byte(8);  // the Backspace key of most terminals
    if (code == 0 || (code > 26 && code < 32 && code != 27)) return {};
    if (code < 128) return byte(static_cast<std::uint8_t>(code));
    // Typed text: the character's CP932 bytes, queued together.
    std::string text;
    if (!utf8::encode(code, text)) return {};
    std::string bytes;
    if (!encoder.convert(text, bytes) || bytes.empty()) return {};
    TerminalKey key{TerminalKey::Kind::keys, {}};
    for (char c : bytes) key.events.push_back(Key::byte(static_cast<std::uint8_t>(c)));
    return key;
}

}  // namespace quillon
