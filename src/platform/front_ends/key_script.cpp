// Key scripts: parsing the key notation into keystrokes and dump markers, and formatting it back.
#include "platform/front_ends/key_script.h"

#include <array>
#include <optional>

#include "platform/charset/ascii.h"
#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"

namespace quillon {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// The named keys other than C-a..C-z, F keys and 0xNN, in their canonical spelling.
constexpr std::array<NamedKey, 22> kNamedKeys = {{
    {"RET", Key::byte(13)},
    {"ESC", Key::byte(27)},
    {"TAB", Key::byte(9)},
    {"BS", Key::byte(8)},
    {"SPC", Key::byte(32)},
    {"lt", Key::byte('<')},
    {"UP", Key::special(KeyCode::up)},
    {"DOWN", Key::special(KeyCode::down)},
    {"LEFT", Key::special(KeyCode::left)},
    {"RIGHT", Key::special(KeyCode::right)},
    {"ROLLUP", Key::special(KeyCode::rollUp)},
    {"ROLLDOWN", Key::special(KeyCode::rollDown)},
    {"INS", Key::special(KeyCode::ins)},
    {"DEL", Key::special(KeyCode::del)},
    {"HOME", Key::special(KeyCode::homeClr)},
    {"S-HOME", Key::special(KeyCode::shiftHomeClr)},
    {"HELP", Key::special(KeyCode::help)},
    {"S-UP", Key::special(KeyCode::shiftUp)},
    {"S-DOWN", Key::special(KeyCode::shiftDown)},
    {"S-LEFT", Key::special(KeyCode::shiftLeft)},
    {"S-RIGHT", Key::special(KeyCode::shiftRight)},
    {"CLOSE", Key::close()},
}};

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii::upper(a[i]) != ascii::upper(b[i])) return false;
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char u = ascii::upper(c);
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// F`digits` (1-10), with SHIFT when `shifted`; nothing for other digits.
std::optional<Key> functionKeyOf(std::string_view digits, bool shifted) {
    int n = 0;
    if (digits == "10") {
        n = 10;
    } else if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9') {
        n = digits[0] - '0';
    }
    if (n == 0) return std::nullopt;
    const int base = shifted ? KeyCode::shiftF1 : KeyCode::f1;
    return Key::special(static_cast<std::uint8_t>(base + n - 1));
}

// C-`letter` as 1-26; nothing for a character that is no letter.
std::optional<Key> controlKeyOf(char letter) {
    const char u = ascii::upper(letter);
    if (u < 'A' || u > 'Z') return std::nullopt;
    return Key::byte(static_cast<std::uint8_t>(u - 'A' + 1));
}

// The raw byte of two hexadecimal digits; nothing for anything else.
std::optional<Key> rawByteOf(std::string_view digits) {
    const int hi = hexDigit(digits[0]);
    const int lo = hexDigit(digits[1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    return Key::byte(static_cast<std::uint8_t>(hi * 16 + lo));
}

// The key a name inside "<" ">" stands for; nothing when the name is unknown.
std::optional<Key> keyOfName(std::string_view name) {
    for (const NamedKey& k : kNamedKeys) {
        if (sameName(name, k.name)) return k.key;
    }
    // F1-F10 and S-F1-S-F10.
    bool shifted = false;
    std::string_view f = name;
    if (f.size() > 2 && ascii::upper(f[0]) == 'S' && f[1] == '-') {
        shifted = true;
        f.remove_prefix(2);
    }
    if (f.size() >= 2 && ascii::upper(f[0]) == 'F') return functionKeyOf(f.substr(1), shifted);
    if (shifted) return std::nullopt;
    if (name.size() == 3 && ascii::upper(name[0]) == 'C' && name[1] == '-') {
        return controlKeyOf(name[2]);
    }
    if (name.size() == 4 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
        return rawByteOf(name.substr(2));
    }
    return std::nullopt;
}

// "x,y": two integers (each with an optional '-'); false for anything else.
bool pixelOf(std::string_view s, int& x, int& y) {
    const std::size_t comma = s.find(',');
    if (comma == std::string_view::npos) return false;
    const auto number = [](std::string_view t, int& v) {
        bool minus = !t.empty() && t[0] == '-';
        if (minus) t.remove_prefix(1);
        if (t.empty() || t.size() > 6) return false;
        v = 0;
        for (char c : t) {
            if (c < '0' || c > '9') return false;
            v = v * 10 + (c - '0');
        }
        if (minus) v = -v;
        return true;
    };
    return number(s.substr(0, comma), x) && number(s.substr(comma + 1), y);
}

// The mouse actions of "CLICK x,y" (press and release there) and of
// "DRAG x1,y1 x2,y2" (press at the first pixel, move to the second, release
// there); false for any other name.
bool mouseOfName(std::string_view name, std::vector<Key>& events) {
    const std::size_t blank = name.find(' ');
    if (blank == std::string_view::npos) return false;
    const std::string_view word = name.substr(0, blank);
    const std::string_view rest = name.substr(blank + 1);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (sameName(word, "CLICK") && pixelOf(rest, x1, y1)) {
        events = {Key::mouse(PointerAction::press, x1, y1),
                  Key::mouse(PointerAction::release, x1, y1)};
        return true;
    }
    const std::size_t second = rest.find(' ');
    if (sameName(word, "DRAG") && second != std::string_view::npos &&
        pixelOf(rest.substr(0, second), x1, y1) && pixelOf(rest.substr(second + 1), x2, y2)) {
        events = {Key::mouse(PointerAction::press, x1, y1), Key::mouse(PointerAction::move, x2, y2),
                  Key::mouse(PointerAction::release, x2, y2)};
        return true;
    }
    return false;
}

// The notation of the mouse actions of one keystroke; empty when they are
// not those of a CLICK or a DRAG.
std::string formatMouse(const std::vector<Key>& e) {
    const auto at = [](const Key& k) { return std::to_string(k.x) + "," + std::to_string(k.y); };
    if (e.size() == 2 && e[0].pointer() == PointerAction::press &&
        e[1].pointer() == PointerAction::release && e[0].x == e[1].x && e[0].y == e[1].y) {
        return "<CLICK " + at(e[0]) + ">";
    }
    if (e.size() == 3 && e[0].pointer() == PointerAction::press &&
        e[1].pointer() == PointerAction::move && e[2].pointer() == PointerAction::release &&
        e[1].x == e[2].x && e[1].y == e[2].y) {
        return "<DRAG " + at(e[0]) + " " + at(e[1]) + ">";
    }
    return {};
}

// Appends the keystrokes of typed text: each CP932 character is one.
void typeText(std::string_view utf8, cp932::Encoder& encoder, KeyScript& script) {
    if (utf8.empty()) return;
    std::string bytes;
    encoder.convert(utf8, bytes);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = cp932::charLength(bytes, i);
        KeyScriptItem item;
        for (std::size_t j = 0; j < n; ++j) {
            item.events.push_back(Key::byte(static_cast<std::uint8_t>(bytes[i + j])));
        }
        script.items.push_back(std::move(item));
        i += n;
    }
}

// The item a name inside "<" ">" stands for: a dump marker, a key or mouse
// actions; false for a name that is none of them.
bool itemOfName(std::string_view name, KeyScriptItem& item) {
    if (sameName(name, "dump")) {
        item.kind = KeyScriptItem::Kind::dump;
        return true;
    }
    if (const auto key = keyOfName(name)) {
        item.events.push_back(*key);
        return true;
    }
    return mouseOfName(name, item.events);
}

// How many characters start in UTF-8 text.
int charactersIn(std::string_view utf8) {
    int n = 0;
    for (char c : utf8) {
        if (!utf8::isContinuation(c)) ++n;
    }
    return n;
}

// Appends the item of the "<...>" at `i` and steps `i` and `column` past it;
// false with a message that names where it stands when it is not one.
bool readName(std::string_view utf8, std::size_t& i, int line, int& column, KeyScript& script,
              std::string& error) {
    const std::size_t close = utf8.find_first_of(">\r\n", i + 1);
    const std::string where = "line " + std::to_string(line) + ", column " + std::to_string(column);
    if (close == std::string_view::npos || utf8[close] != '>') {
        error = where + ": \"<\" without \">\" (a literal \"<\" is <lt>)";
        return false;
    }
    const std::string_view name = utf8.substr(i + 1, close - i - 1);
    KeyScriptItem item;
    if (!itemOfName(name, item)) {
        error = where + ": unknown key name <" + std::string(name) + ">";
        return false;
    }
    script.items.push_back(std::move(item));
    column += charactersIn(utf8.substr(i, close - i + 1));
    i = close + 1;
    return true;
}

}  // namespace

bool parseKeyScript(std::string_view utf8, KeyScript& script, std::string& error) {
    script.items.clear();
    error.clear();
    cp932::Encoder encoder;
    int line = 1;
    int column = 1;
    std::size_t runStart = 0;  // typed text not yet turned into keystrokes
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char c = utf8[i];
        if (c == '\r' || c == '\n') {
            typeText(utf8.substr(runStart, i - runStart), encoder, script);
            if (c == '\n') {
                ++line;
                column = 1;
            }
            runStart = ++i;
            continue;
        }
        if (c != '<') {
            if (!utf8::isContinuation(c)) ++column;  // a character starts
            ++i;
            continue;
        }
        typeText(utf8.substr(runStart, i - runStart), encoder, script);
        if (!readName(utf8, i, line, column, script, error)) return false;
        runStart = i;
    }
    typeText(utf8.substr(runStart), encoder, script);
    return true;
}

std::string formatKey(const Key& key) {
    for (const NamedKey& k : kNamedKeys) {
        if (k.key == key) return "<" + std::string(k.name) + ">";
    }
    const int code = key.code;
    if (key.kind == Key::Kind::special) {
        if (code >= KeyCode::f1 && code <= KeyCode::f10) {
            return "<F" + std::to_string(code - KeyCode::f1 + 1) + ">";
        }
        if (code >= KeyCode::shiftF1 && code <= KeyCode::shiftF10) {
            return "<S-F" + std::to_string(code - KeyCode::shiftF1 + 1) + ">";
        }
        // Not a key of the PC-98 keyboard; no notation reads it back.
        return "<special " + std::to_string(code) + ">";
    }
    if (code >= 1 && code <= 26)
        return std::string("<C-") + static_cast<char>('a' + code - 1) + ">";
    if (code > 32 && code < 127) return std::string(1, static_cast<char>(code));
    if (cp932::isHalfWidthKatakana(key.code)) {
        return cp932::toUtf8(std::string(1, static_cast<char>(code)));
    }
    const char* hex = "0123456789ABCDEF";
    return std::string("<0x") + hex[code >> 4] + hex[code & 15] + ">";
}

std::string formatKeystroke(const std::vector<Key>& events) {
    if (!events.empty() && events[0].kind == Key::Kind::pointer) return formatMouse(events);
    if (events.size() == 2 && events[0].kind == Key::Kind::byte &&
        events[1].kind == Key::Kind::byte && cp932::isLeadByte(events[0].code) &&
        cp932::isTrailByte(events[1].code)) {
        const std::string bytes = {static_cast<char>(events[0].code),
                                   static_cast<char>(events[1].code)};
        std::string utf8;
        std::string back;
        if (cp932::Decoder().convert(bytes, utf8) && cp932::fromUtf8Exact(utf8, back) &&
            back == bytes) {
            return utf8;
        }
    }
    std::string out;
    for (const Key& e : events) out += formatKey(e);
    return out;
}

std::string formatKeyScript(const KeyScript& script) {
    std::string out;
    for (const KeyScriptItem& item : script.items) {
        out += item.kind == KeyScriptItem::Kind::dump ? "<dump>" : formatKeystroke(item.events);
    }
    return out;
}

}  // namespace quillon
