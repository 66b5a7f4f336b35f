// Key scripts: the notation parsed into keystrokes and dump markers, errors by position, the way
// back.
#include "platform/front_ends/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

using Events = std::vector<Key>;

// Wraps the events of one keystroke into one script item. A stroke may hold several keys, such as
// the two bytes of a kanji or the press and release of a click, so the tests compare items and not
// a flat run of keys.
KeyScriptItem stroke(Events e) {
    return {KeyScriptItem::Kind::keystroke, std::move(e)};
}
KeyScriptItem b(int c) {
    return stroke({Key::byte(static_cast<std::uint8_t>(c))});
}
KeyScriptItem k(std::uint8_t code) {
    return stroke({Key::special(code)});
}
// The item expected for a dump marker. Its kind says everything, and its list of events stays
// empty.
const KeyScriptItem dump{KeyScriptItem::Kind::dump, {}};

// Parses text that must be valid and returns its items. A refusal fails the calling test with the
// script and the error in the message, but the caller still gets whatever items the script holds.
std::vector<KeyScriptItem> parse(const std::string& text) {
    KeyScript script;
    std::string error;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns one.
    EXPECT_TRUE(parseKeyScript(text, script, error)) << text << ": " << error;
    return script.items;
}

TEST(KeyScript, EveryNameIsItsKey) {
    struct Case {
        const char* name;
        Key key;
    };
    // Control names count from the letter A as 1, so Q as the 17th letter gives 17. F1 to F10 have
    // consecutive codes, 0x62 to 0x6B, and the shifted ones run from 0x82 to 0x8B. The lower-case
    // entries hold the rule that case does not matter in these names.
    const Case cases[] = {
        {"<RET>", Key::byte(13)},
        {"<ESC>", Key::byte(27)},
        {"<TAB>", Key::byte(9)},
        {"<BS>", Key::byte(8)},
        {"<SPC>", Key::byte(32)},
        {"<lt>", Key::byte('<')},
        {"<C-a>", Key::byte(1)},
        {"<C-z>", Key::byte(26)},
        {"<C-Q>", Key::byte(17)},
        {"<F1>", Key::special(0x62)},
        {"<F10>", Key::special(0x6B)},
        {"<S-F1>", Key::special(0x82)},
        {"<S-F10>", Key::special(0x8B)},
        {"<UP>", Key::special(0x3A)},
        {"<DOWN>", Key::special(0x3D)},
        {"<LEFT>", Key::special(0x3B)},
        {"<RIGHT>", Key::special(0x3C)},
        {"<ROLLUP>", Key::special(0x36)},
        {"<ROLLDOWN>", Key::special(0x37)},
        {"<INS>", Key::special(0x38)},
        {"<DEL>", Key::special(0x39)},
        {"<HOME>", Key::special(0x3E)},
        {"<S-HOME>", Key::special(0xAE)},
        {"<HELP>", Key::special(0x3F)},
        {"<ret>", Key::byte(13)},
        {"<0x7f>", Key::byte(0x7F)},
        {"<CLOSE>", Key::close()},
        {"<close>", Key::close()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse(c.name), std::vector<KeyScriptItem>{stroke({c.key})}) << c.name;
    }
}

TEST(KeyScript, TextIsTypedAsItStands) {
    struct Case {
        std::string script;
        std::vector<KeyScriptItem> items;
    };
    // Line ends in a script only lay it out: "a\r\nb\n" types a and b, and RETURN has to be
    // written as <RET>. A tab, a blank and a ">" outside a name are typed. 表 has 0x5C, the code of
    // a backslash, as its second byte and must still stay one stroke.
    const Case cases[] = {
        {"ab", {b('a'), b('b')}},
        {"あ", {stroke({Key::byte(0x82), Key::byte(0xA0)})}},  // one key press, two bytes
        {"ｱ", {b(0xB1)}},
        {"a\r\nb\n", {b('a'), b('b')}},
        {"x<dump>y<DUMP>", {b('x'), dump, b('y'), dump}},
        {"a😀b", {b('a'), b('b')}},  // no CP932 form: dropped
        {"> \t", {b('>'), b(' '), b('\t')}},
        {"<F3>表<RET>", {k(0x64), stroke({Key::byte(0x95), Key::byte(0x5C)}), b(13)}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.script), c.items) << c.script;
}

TEST(KeyScript, ErrorsNameLineAndColumn) {
    struct Case {
        std::string script;
        const char* where;
    };
    // The position is that of the opening "<", even when the name is cut off by a line end or by
    // the end of the script. Columns count characters and not UTF-8 bytes: あい before <XX> gives
    // column 3, though the two take six bytes.
    const Case cases[] = {
        {"<FOO>", "line 1, column 1"},
        {"ab\nc<F11>", "line 2, column 2"},
        {"あい<XX>", "line 1, column 3"},
        {"<RET><F0>", "line 1, column 6"},
        {"a<RET", "line 1, column 2"},
        {"<RET\n>", "line 1, column 1"},
        {"\r\n\r\n <S-INS>", "line 3, column 2"},
        {"<C-1>", "line 1, column 1"},
        {"<0x1G>", "line 1, column 1"},
        {"<>", "line 1, column 1"},
        {"<C-ab>", "line 1, column 1"},
        {"x<CLICK 1>", "line 1, column 2"},
        {"<CLICK 1,2,3>", "line 1, column 1"},
        {"<DRAG 1,2>", "line 1, column 1"},
        {"<CLICK a,b>", "line 1, column 1"},
        {"<DRAG 1,2 3,>", "line 1, column 1"},
    };
    for (const Case& c : cases) {
        KeyScript script;
        std::string error;
        EXPECT_FALSE(parseKeyScript(c.script, script, error)) << c.script;
        // rfind with start 0 can match only at the beginning, so the message has to start with the
        // position while the wording after it stays free.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << c.script << " gave: " << error;
    }
}

TEST(KeyScript, EveryKeyFormatsToNotationThatReadsBack) {
    std::vector<Key> keys;
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
    // end.
    for (int c = 0; c < 256; ++c) keys.push_back(Key::byte(static_cast<std::uint8_t>(c)));
    for (const std::uint8_t code :
         {KeyCode::rollUp, KeyCode::rollDown, KeyCode::ins, KeyCode::del, KeyCode::up,
          KeyCode::left, KeyCode::right, KeyCode::down, KeyCode::homeClr, KeyCode::help,
          KeyCode::shiftHomeClr, KeyCode::shiftUp, KeyCode::shiftDown, KeyCode::shiftLeft,
          KeyCode::shiftRight}) {
        keys.push_back(Key::special(code));
    }
    // Function keys are reached by offset from the first of their row, 9 being F10. The sum is an
    // int, hence the casts.
    for (int i = 0; i < 10; ++i) {
        keys.push_back(Key::special(static_cast<std::uint8_t>(KeyCode::f1 + i)));
        keys.push_back(Key::special(static_cast<std::uint8_t>(KeyCode::shiftF1 + i)));
    }
    for (const Key& key : keys) {
        const std::string text = formatKey(key);
        // Each byte value must come back as one stroke of one key, also those that are awkward as
        // plain text: control codes, "<" and a CP932 lead byte on its own.
        EXPECT_EQ(parse(text), std::vector<KeyScriptItem>{stroke({key})})
            << "code " << int(key.code) << (key.kind == Key::Kind::special ? " special" : "")
            << " as " << text;
    }
}

// The mouse in the set view: a click is a press and a release at one pixel,
// a drag a press, a move and a release; both read back from their notation.
TEST(KeyScript, ClicksAndDragsArePressMoveAndRelease) {
    using P = PointerAction;
    struct Case {
        std::string script;
        std::vector<Key> events;
    };
    // Coordinates may be negative. The release of a drag repeats the end point of its move, here
    // -5,400, and not the point of the press.
    const Case cases[] = {
        {"<CLICK 3,4>", {Key::mouse(P::press, 3, 4), Key::mouse(P::release, 3, 4)}},
        {"<click -1,0>", {Key::mouse(P::press, -1, 0), Key::mouse(P::release, -1, 0)}},
        {"<DRAG 10,20 -5,400>",
         {Key::mouse(P::press, 10, 20), Key::mouse(P::move, -5, 400),
          Key::mouse(P::release, -5, 400)}},
    };
    for (const Case& c : cases) {
        const auto items = parse(c.script);
        // ASSERT, because the next line reads items[0], which an empty list does not have.
        ASSERT_EQ(items.size(), 1u) << c.script;
        EXPECT_EQ(items[0].events, c.events) << c.script;
        // The way back is compared as items and not as text, so the formatter may spell a name
        // otherwise than the script did, as with <click>.
        EXPECT_EQ(parse(formatKeystroke(c.events)), items) << formatKeystroke(c.events);
    }
}

TEST(KeyScript, WholeScriptsReadBackTheSame) {
    // One script with the hard neighbours together: a ">" typed as text, a dump between strokes,
    // half-width katakana, and a lone lead byte at the very end. The line end in it leaves no
    // item, so the formatted text need not equal this string; only the items must match.
    const std::string original = "RENAME<RET>帽子.cel<ESC><dump>ｾｰﾌﾞ<lt>x><C-x><S-F5> end\n<0x81>";
    const auto items = parse(original);
    KeyScript script{items};
    const std::string formatted = formatKeyScript(script);
    EXPECT_EQ(parse(formatted), items) << formatted;
    // Two bytes held in one stroke are written as the character they form, not as two byte names.
    EXPECT_EQ(formatKeystroke({Key::byte(0x82), Key::byte(0xA0)}), "あ");
}

}  // namespace
}  // namespace quillon
