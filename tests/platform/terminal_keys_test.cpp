// The terminal key mapping: ncurses key codes and typed characters into PC-98 keys.
#include "platform/terminal/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/charset/cp932.h"
#include "support/case_name.h"

namespace quillon {
namespace {

// One row of the mapping: what ncurses delivers and what must come out of it. The code alone is
// not enough, because the numbers of ncurses key codes are also valid Unicode characters;
// isKeyCode says which of the two is meant.
struct KeyCase {
    const char* what;
    bool isKeyCode;
    std::uint32_t code;
    TerminalKey::Kind kind;
    // Empty for the kinds that put no key in the buffer: ignored, stop and resize.
    std::vector<Key> events;
};

// Cases print as their description.
using test::PrintTo;

class TerminalKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TerminalKeyTable, MapsAsThePlatformTableSays) {
    const KeyCase& c = GetParam();
    // A fresh encoder for each case, so no row of the table can depend on the rows run before it.
    cp932::Encoder encoder;
    const TerminalKey k = translateTerminalKey(c.isKeyCode, c.code, encoder);
    EXPECT_EQ(k.kind, c.kind) << c.what;
    EXPECT_EQ(k.events, c.events) << c.what;
}

using K = TerminalKey::Kind;
Key sp(std::uint8_t c) {
    return Key::special(c);
}
Key by(std::uint8_t b) {
    return Key::byte(b);
}

// Shifted function keys arrive as F13 to F22, so KEY_F(13) must give the shifted F1, 0x82, while
// F11 gives nothing. Both the Backspace key code and the byte 127 become 8. Control characters
// such as 3, 17 and 19 pass as plain bytes, but 28 asks for a stop and carries no key. Half-width
// katakana shift into one byte: 0xFF76 lies 0x15 after 0xFF61, and 0xA1 + 0x15 is 0xB6. A kanji
// gives two events, lead byte first.
INSTANTIATE_TEST_SUITE_P(
    Table, TerminalKeyTable,
    ::testing::Values(
        KeyCase{"F1", true, KEY_F(1), K::keys, {sp(0x62)}},
        KeyCase{"F10", true, KEY_F(10), K::keys, {sp(0x6B)}},
        KeyCase{"F11 is no PC-98 key", true, KEY_F(11), K::ignored, {}},
        KeyCase{"Shift F1 is F13", true, KEY_F(13), K::keys, {sp(0x82)}},
        KeyCase{"Shift F10 is F22", true, KEY_F(22), K::keys, {sp(0x8B)}},
        KeyCase{"up", true, KEY_UP, K::keys, {sp(0x3A)}},
        KeyCase{"down", true, KEY_DOWN, K::keys, {sp(0x3D)}},
        KeyCase{"left", true, KEY_LEFT, K::keys, {sp(0x3B)}},
        KeyCase{"right", true, KEY_RIGHT, K::keys, {sp(0x3C)}},
        KeyCase{"PageDown is ROLL UP", true, KEY_NPAGE, K::keys, {sp(0x36)}},
        KeyCase{"PageUp is ROLL DOWN", true, KEY_PPAGE, K::keys, {sp(0x37)}},
        KeyCase{"Insert", true, KEY_IC, K::keys, {sp(0x38)}},
        KeyCase{"Delete", true, KEY_DC, K::keys, {sp(0x39)}},
        KeyCase{"Home", true, KEY_HOME, K::keys, {sp(0x3E)}},
        KeyCase{"Shift Home", true, KEY_SHOME, K::keys, {sp(0xAE)}},
        KeyCase{"End is HELP", true, KEY_END, K::keys, {sp(0x3F)}},
        KeyCase{"keypad Enter", true, KEY_ENTER, K::keys, {by(13)}},
        KeyCase{"Backspace code", true, KEY_BACKSPACE, K::keys, {by(8)}},
        KeyCase{"Ctrl+Z named the suspend key (TERM=linux)", true, KEY_SUSPEND, K::keys, {by(26)}},
        KeyCase{"resize", true, KEY_RESIZE, K::resize, {}},
        KeyCase{"mouse", true, KEY_MOUSE, K::ignored, {}},
        KeyCase{"Enter in raw mode", false, 13, K::keys, {by(13)}},
        KeyCase{"Tab", false, 9, K::keys, {by(9)}}, KeyCase{"Esc", false, 27, K::keys, {by(27)}},
        KeyCase{"DEL byte is Backspace", false, 127, K::keys, {by(8)}},
        KeyCase{"Ctrl+C reaches the program", false, 3, K::keys, {by(3)}},
        KeyCase{"Ctrl+Q", false, 17, K::keys, {by(17)}},
        KeyCase{"Ctrl+S", false, 19, K::keys, {by(19)}},
        KeyCase{"Ctrl+Z", false, 26, K::keys, {by(26)}},
        KeyCase{"Ctrl+backslash is STOP", false, 28, K::stop, {}},
        KeyCase{"Ctrl+@ would look like a special key", false, 0, K::ignored, {}},
        KeyCase{"Ctrl+]", false, 29, K::ignored, {}},
        KeyCase{"ASCII", false, 'a', K::keys, {by('a')}},
        KeyCase{"half-width katakana is one byte", false, 0xFF76, K::keys, {by(0xB6)}},
        KeyCase{"kanji is two bytes", false, 0x4EBA, K::keys, {by(0x90), by(0x6C)}},
        KeyCase{"wave dash form of CP932", false, 0xFF5E, K::keys, {by(0x81), by(0x60)}},
        KeyCase{"no CP932 form is dropped", false, 0x1F600, K::ignored, {}},
        KeyCase{"a surrogate is dropped", false, 0xD800, K::ignored, {}}),
    test::caseName<KeyCase>);

// In application keypad mode the keypad sends ESC O and a letter; each such
// sequence arrives as the key printed on the keypad, Enter as RETURN.
TEST(TerminalKeypad, EverySequenceGivesThePrintedKey) {
    // The letters p to y stand for the digits 0 to 9 in order. The map's keys are std::string, so
    // the lookup below compares the bytes of a sequence and not its address.
    const std::map<std::string, std::uint8_t> printed = {
        {"\033Op", '0'}, {"\033Oq", '1'}, {"\033Or", '2'}, {"\033Os", '3'}, {"\033Ot", '4'},
        {"\033Ou", '5'}, {"\033Ov", '6'}, {"\033Ow", '7'}, {"\033Ox", '8'}, {"\033Oy", '9'},
        {"\033Oj", '*'}, {"\033Ok", '+'}, {"\033Ol", ','}, {"\033Om", '-'}, {"\033On", '.'},
        {"\033Oo", '/'}, {"\033OX", '='}, {"\033OM", 13}};
    cp932::Encoder encoder;
    // Counts the sequences checked, because the loop alone would also pass on a table that is
    // empty or too short.
    std::size_t seen = 0;
    for (const KeySequence& k : keypadKeySequences()) {
        // Skips the leading ESC, so the trace shows only the printable rest, such as "Op".
        SCOPED_TRACE(k.bytes + 1);
        const auto it = printed.find(k.bytes);
        // ASSERT, because the end iterator must not be read through it->second below.
        ASSERT_NE(it, printed.end());
        const TerminalKey key =
            translateTerminalKey(true, static_cast<std::uint32_t>(k.curses), encoder);
        EXPECT_EQ(key.kind, K::keys);
        EXPECT_EQ(key.events, std::vector<Key>{by(it->second)});
        ++seen;
    }
    // Each sequence was found in the map, so with none listed twice equal counts mean that no
    // printed key lacks its sequence.
    EXPECT_EQ(seen, printed.size());
}

}  // namespace
}  // namespace quillon
