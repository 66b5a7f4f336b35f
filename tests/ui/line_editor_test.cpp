// The line editor: typing, scrolling, the limit, Shift-JIS boundaries, the keys it ignores, the
// histories.
#include <cstdio>
#include <vector>

#include "platform/catalog/catalog.h"
#include "support/cp932_text.h"
#include "ui_test_support.h"

namespace quillon::test {
namespace {

constexpr int fieldX = 10;
constexpr int fieldY = 24;

struct EditCase {
    const char* name;
    std::string start;  // CP932
    int width;
    KeyPresses keys;
    std::string text;  // CP932 after the edit
    bool accepted;
    int pos;  // cursor position in the field after the edit, 1-based
    // What the field shows at the end (CP932) when the text does not fit it;
    // a text that fits is shown whole from the field's first cell.
    std::string shown = {};
};

// Runs one edit and checks text, result, cursor and the field on screen.
void runCase(const EditCase& k, InputHistory* history) {
    SCOPED_TRACE(k.name);
    Console con;
    con.port.setLineWrap(false);
    con.input.add(k.keys);
    LineEditor editor(con.port);
    std::string text = k.start;
    EXPECT_EQ(editor.edit(history, fieldX, fieldY, k.width, text), k.accepted);
    EXPECT_EQ(text, k.text);
    EXPECT_EQ(con.input.keysLeft(), 0u) << "every key is read, none beyond the end";
    EXPECT_FALSE(con.run.ended());
    EXPECT_FALSE(con.port.screen().cursorShown());
    EXPECT_EQ(con.port.screen().cursorColumn(), fieldX + k.pos - 1);
    EXPECT_EQ(con.port.screen().cursorRow(), fieldY);
    std::string field = k.text.size() <= static_cast<std::size_t>(k.width) ? k.text : k.shown;
    ASSERT_LE(field.size(), static_cast<std::size_t>(k.width));
    field.resize(static_cast<std::size_t>(k.width + 1), ' ');
    EXPECT_EQ(con.text(fieldY, fieldX, fieldX + k.width), field);
    EXPECT_EQ(con.text(23), std::string(80, ' ')) << "no notice is left behind";
}

// A starting text longer than the field is held whole: RET takes it as it
// stands. The field shows its front, cut between two characters: a
// half-width katakana is a whole character, and a double-byte character
// that does not fit whole is left out of the field.
TEST(LineEditor, LongStartingTextIsHeldWhole) {
    const EditCase cases[] = {
        {"13 bytes in 12", "ABCDEFGHIJKLM", 12, "<RET>", "ABCDEFGHIJKLM", true, 1, "ABCDEFGHIJKL"},
        {"lead byte in 12th place", sj("ABCDEFGHIJKあ"), 12, "<RET>", sj("ABCDEFGHIJKあ"), true, 1,
         "ABCDEFGHIJK"},
        {"half-width katakana in 12th place", sj("ABCDEFGHIJKｱｲ"), 12, "<RET>", sj("ABCDEFGHIJKｱｲ"),
         true, 1, sj("ABCDEFGHIJKｱ")},
        {"second byte in 12th place", sj("ABCDEFGHIJあい"), 12, "<RET>", sj("ABCDEFGHIJあい"), true,
         1, sj("ABCDEFGHIJあ")},
        {"short text untouched", sj("あい"), 12, "<RET>", sj("あい"), true, 1},
        {"ESC leaves the whole text too", "ABCDEFGHIJKLMNOP", 12, "<ESC>", "ABCDEFGHIJKLMNOP",
         false, 1, "ABCDEFGHIJKL"},
    };
    for (const EditCase& k : cases) runCase(k, nullptr);
}

// The field scrolls as little as keeps the cursor in it (after the end of
// the text the cursor may stand in the cell behind the field), the character
// under the cursor shown whole; when the text shrinks, the field shows as
// much of it as fits again.
TEST(LineEditor, FieldScrollsOverALongText) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRST";  // 20 bytes
    const EditCase cases[] = {
        {"CTRL+T shows the end", alphabet, 12, "<C-t><RET>", alphabet, true, 13, "IJKLMNOPQRST"},
        {"back to the start with CTRL+Q", alphabet, 12, "<C-t><C-q><RET>", alphabet, true, 1,
         "ABCDEFGHIJKL"},
        {"RIGHT past the field's edge scrolls by one", alphabet, 12,
         "<RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT>"
         "<RIGHT><RET>",
         alphabet, true, 12, "CDEFGHIJKLMN"},
        {"LEFT before the shown part scrolls back", alphabet, 12,
         "<C-t><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT><LEFT>"
         "<RET>",
         alphabet, true, 1, "HIJKLMNOPQRS"},
        {"typing at the end scrolls on", "", 4, "abcdef<RET>", "abcdef", true, 5, "cdef"},
        {"typing in the middle keeps the cursor in view", alphabet, 12, "<C-t><LEFT><LEFT>xy<RET>",
         "ABCDEFGHIJKLMNOPQRxyST", true, 12, "JKLMNOPQRxyS"},
        {"BS at the end shows more of the front", "ABCDEFGHIJKLMN", 12, "<C-t><BS><BS><RET>",
         "ABCDEFGHIJKL", true, 13},
        {"CTRL+Y empties a scrolled field", alphabet, 12, "<C-t><C-y>ab<RET>", "ab", true, 3},
        {"a double-byte character at the edge is shown whole", sj("ABCDEFGHIJKあい"), 12,
         "<RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RIGHT><RET>",
         sj("ABCDEFGHIJKあい"), true, 11, sj("BCDEFGHIJKあ")},
        {"a double-byte character in front of the field goes whole", sj("あいうえおかきくけこ"), 6,
         "<C-t><RET>", sj("あいうえおかきくけこ"), true, 7, sj("くけこ")},
    };
    for (const EditCase& k : cases) runCase(k, nullptr);
}

// Typing stops at the limit of the text, and row 23 says so until the next
// key; keys that shorten the text still work, also on a starting text
// beyond the limit, which is kept whole.
TEST(LineEditor, LimitStopsTypingAndSaysSo) {
    struct Case {
        const char* name;
        std::string start;
        std::size_t limit;
        KeyPresses keys;
        std::string text;
        bool noticeAtTheEnd;  // the keys end on a refused character, before RET
    };
    const Case cases[] = {
        {"typing up to the limit", "abc", 5, "<C-t>de<RET>", "abcde", false},
        {"a character beyond the limit is refused", "abc", 5, "<C-t>defg<RET>", "abcde", false},
        {"a double-byte character that does not fit whole", "abcd", 5, "<C-t>" + sj("あ") + "<RET>",
         "abcd", false},
        {"the notice stands while the field waits", "abcde", 5, "x", "abcde", true},
        {"the next key takes the notice away", "abcde", 5, "x<LEFT><RET>", "abcde", false},
        {"a longer starting text is kept whole", "abcdefgh", 5, "x<RET>", "abcdefgh", false},
        {"and shortened by BS", "abcdefgh", 5, "<C-t><BS><BS><BS><BS>x<RET>", "abcdx", false},
        {"the default limit is a CNF line's 255 bytes", std::string(254, 'a'), kMaxTextBytes,
         "<C-t>bc<RET>", std::string(254, 'a') + "b", false},
    };
    const std::string notice = cp932::fromUtf8(fullFieldNoticeUtf8()[0]);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Console con;
        con.port.setLineWrap(false);
        con.input.add(k.keys);
        LineEditor editor(con.port);
        std::string text = k.start;
        const bool accepted = editor.edit(nullptr, fieldX, fieldY, 4, text, k.limit);
        EXPECT_EQ(text, k.text);
        const std::string row23 = con.text(23);
        if (k.noticeAtTheEnd) {
            EXPECT_TRUE(con.run.ended());
            EXPECT_EQ(row23.substr(0, notice.size()), notice);
            EXPECT_EQ(con.port.screen().cursorRow(), fieldY) << "the cursor stays in the field";
        } else {
            EXPECT_TRUE(accepted);
            EXPECT_EQ(row23, std::string(80, ' '));
        }
    }
    std::string converted;
    EXPECT_TRUE(cp932::fromUtf8Exact(fullFieldNoticeUtf8()[0], converted));
    EXPECT_EQ(fullFieldNotice(Catalog()), converted);
}

TEST(LineEditor, TypingAndMovingOverDoubleByteCharacters) {
    const EditCase cases[] = {
        {"a full field puts the cursor in the cell behind it", "", 12, "ABCDEFGHIJKL<RET>",
         "ABCDEFGHIJKL", true, 13},
        {"a byte typed at a full field goes on", "", 12, "ABCDEFGHIJKLM<RET>", "ABCDEFGHIJKLM",
         true, 13, "BCDEFGHIJKLM"},
        {"double-byte character fills the last two bytes", "", 12, "ABCDEFGHIJあ<RET>",
         sj("ABCDEFGHIJあ"), true, 13},
        {"a byte typed behind a full field's last character goes on", "", 12, "ABCDEFGHIJあx<RET>",
         sj("ABCDEFGHIJあx"), true, 13, sj("BCDEFGHIJあx")},
        {"double-byte character typed at the last byte goes on", "", 12, "ABCDEFGHIJKあ<RET>",
         sj("ABCDEFGHIJKあ"), true, 13, sj("BCDEFGHIJKあ")},
        {"insert in the middle", "ACD", 12, "<RIGHT>B<RET>", "ABCD", true, 3},
        {"half-width katakana", "", 12, "ｶﾀｶﾅ<RET>", sj("ｶﾀｶﾅ"), true, 5},
        {"BS removes a double-byte character", sj("aあい"), 12, "<C-t><BS><RET>", sj("aあ"), true,
         4},
        {"BS twice", sj("aあい"), 12, "<C-t><BS><BS><RET>", "a", true, 2},
        {"BS at the start", "abc", 12, "<BS><RET>", "abc", true, 1},
        {"DEL removes a double-byte character", sj("あいう"), 12, "<RIGHT><DEL><RET>", sj("あう"),
         true, 3},
        {"DEL at the end", "abc", 12, "<C-t><DEL><RET>", "abc", true, 4},
        {"cursor left steps over a double-byte character", sj("aあb"), 12,
         "<C-t><LEFT><LEFT>x<RET>", sj("axあb"), true, 3},
        {"cursor right from a lead byte moves two", sj("あb"), 12, "<RIGHT>x<RET>", sj("あxb"),
         true, 4},
        {"cursor right stops after the end", "ab", 12, "<RIGHT><RIGHT><RIGHT><RIGHT>c<RET>", "abc",
         true, 4},
        {"CTRL+Y empties, CTRL+Q and CTRL+T move", "abc", 12, "<C-y>yz<C-q>x<C-t>w<RET>", "xyzw",
         true, 5},
        {"ESC returns what was typed", "abc", 12, "d<ESC>", "dabc", false, 2},
        {"RETURN on an empty text", "", 12, "<RET>", "", true, 1},
        {"ignored keys", "ab", 12,
         "<INS><HOME><HELP><ROLLUP><ROLLDOWN><F1><S-F1><S-HOME><TAB><C-a><0xF0><0xFE>"
         "<UP><DOWN><RET>",
         "ab", true, 1},
        {"0x80 and 0xE0-0xEF are lead bytes", "", 12,
         together("<0x80>A") + together("<0xE0>@") + "<RET>", "\x80\x41\xE0\x40", true, 5},
        {"0xF0-0xFE are ignored, the next key is not", "", 12, "<0xF0>@<RET>", "@", true, 2},
        {"a character led by 0xF0-0xFC is ignored whole", "", 12,
         together("<0xF0>@") + together("<0xFC>@") + "<RET>", "", true, 1},
        {"lead byte without a second byte is dropped", "", 12, "<0x82>b<RET>", "b", true, 2},
        {"lead byte before RETURN is dropped, RETURN acts", "a", 12, together("<0x82><RET>"), "a",
         true, 1},
    };
    for (const EditCase& k : cases) runCase(k, nullptr);
}

// The bytes at the edges of the lead-byte rule, each as the second byte of a
// double-byte character (0x83 first, as in モ, ン, ラ) and as a first byte:
// every key and the cut leave whole characters, never one byte of a pair.
TEST(LineEditor, LeadByteEdgesKeepWholeCharacters) {
    const int edges[] = {0x80, 0x81, 0x9F, 0xA0, 0xDF, 0xE0, 0xEF, 0xF0, 0xFC};
    for (const int b : edges) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02X", b);
        const std::string pair = {'\x83', static_cast<char>(b)};  // one character
        const KeyPresses typedPair = together(std::string("<0x83><0x") + hex + ">");
        // b as a first byte: with "@" after it one character when b is a lead byte.
        const std::string first = {static_cast<char>(b), '@'};
        const bool lead = (b >= 0x80 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
        const std::string firstBs = lead ? "" : std::string(1, static_cast<char>(b));
        const std::string firstDel = lead ? "" : "@";
        const std::vector<EditCase> cases = {
            {"BS after the character and a byte", pair + "a", 12, "<C-t><BS><BS><RET>", "", true,
             1},
            {"BS removes the byte only", pair + "a", 12, "<C-t><BS><RET>", pair, true, 3},
            {"LEFT steps over the character", pair + "a", 12, "<C-t><LEFT><LEFT>x<RET>",
             "x" + pair + "a", true, 2},
            {"LEFT after the byte", pair + "a", 12, "<C-t><LEFT>x<RET>", pair + "xa", true, 4},
            {"RIGHT over the character", pair + "a", 12, "<RIGHT>x<RET>", pair + "xa", true, 4},
            {"DEL removes the character", pair + "a", 12, "<DEL><RET>", "a", true, 1},
            {"typed at a full field", "a", 3, "<C-t>" + typedPair + "z<RET>", "a" + pair + "z",
             true, 4, pair + "z"},
            {"typed into the last two bytes", "a", 3, "<C-t>" + typedPair + "<RET>", "a" + pair,
             true, 4},
            {"the field leaves out a character it would split", "AA" + pair, 3, "<RET>",
             "AA" + pair, true, 1, "AA"},
            {"the field keeps a character that fits", "A" + pair + "A", 3, "<RET>",
             "A" + pair + "A", true, 1, "A" + pair},
            {"as a first byte, BS", first, 12, "<C-t><BS><RET>", firstBs, true,
             static_cast<int>(firstBs.size()) + 1},
            {"as a first byte, DEL", first, 12, "<DEL><RET>", firstDel, true, 1},
        };
        for (const EditCase& k : cases) {
            SCOPED_TRACE(hex);
            runCase(k, nullptr);
        }
    }
}

// Entries A (newest), B, C and the rest empty: the order of recall, and
// that an edit sends the next recall back to the newest entry.
TEST(LineEditor, HistoryRecallOrder) {
    const EditCase cases[] = {
        {"up", "x", 12, "<UP><ESC>", "A", false, 1},
        {"up up", "x", 12, "<UP><UP><ESC>", "B", false, 1},
        {"up x3", "x", 12, "<UP><UP><UP><ESC>", "C", false, 1},
        {"a fourth up changes nothing", "x", 12, "<UP><UP><UP><UP><ESC>", "C", false, 1},
        {"down after four ups loads the empty entry", "x", 12, "<UP><UP><UP><UP><DOWN><ESC>", "",
         false, 1},
        {"downs then C", "x", 12, "<UP><UP><UP><UP><DOWN><DOWN><ESC>", "C", false, 1},
        {"downs then B", "x", 12, "<UP><UP><UP><UP><DOWN><DOWN><DOWN><ESC>", "B", false, 1},
        {"downs then A", "x", 12, "<UP><UP><UP><UP><DOWN><DOWN><DOWN><DOWN><ESC>", "A", false, 1},
        {"and A again", "x", 12, "<UP><UP><UP><UP><DOWN><DOWN><DOWN><DOWN><DOWN><ESC>", "A", false,
         1},
        {"up up down shows C", "x", 12, "<UP><UP><DOWN><ESC>", "C", false, 1},
        {"an edit restarts at the newest", "x", 12, "<UP><UP>z<UP><ESC>", "A", false, 1},
        {"BS is an edit too", "x", 12, "<UP><UP><C-t><BS><DOWN><ESC>", "A", false, 1},
        {"cursor keys are not edits", "x", 12, "<UP><UP><LEFT><UP><ESC>", "C", false, 1},
    };
    for (const EditCase& k : cases) {
        InputHistory history;
        for (std::string_view e : {"C", "B", "A"}) history.push(e);
        runCase(k, &history);
        // The text on leaving is pushed, with ESC as well as RETURN.
        EXPECT_EQ(history.entry(1), k.text.empty() ? "A" : k.text);
    }
}

// Recall from an empty history, and a recalled entry longer than the field.
TEST(LineEditor, HistoryEdges) {
    struct Case {
        EditCase edit;
        std::vector<std::string> before;  // pushed oldest first
        std::vector<std::string> after;   // entries 1... after the edit
    };
    const std::string longName = "DIRECTORY.CNF";  // 13 bytes, one more than the field
    const Case cases[] = {
        {{"up on an empty history", "abc", 12, "<UP><RET>", "abc", true, 1}, {}, {"abc", ""}},
        {{"down on an empty history empties", "abc", 12, "<DOWN><RET>", "", true, 1}, {}, {"", ""}},
        {{"a recalled entry is not cut", "", 12, "<UP><RET>", longName, true, 1, "DIRECTORY.CN"},
         {longName},
         {longName, longName, ""}},
        {{"equal entries are not merged", "A", 12, "<RET>", "A", true, 1}, {"A"}, {"A", "A", ""}},
    };
    for (const Case& k : cases) {
        InputHistory history;
        for (const std::string& e : k.before) history.push(e);
        runCase(k.edit, &history);
        for (std::size_t i = 0; i < k.after.size(); ++i) {
            EXPECT_EQ(history.entry(static_cast<int>(i + 1)), k.after[i])
                << k.edit.name << " " << i;
        }
    }
}

TEST(InputHistory, PushKeepsTenNewestFirst) {
    InputHistory h = InputHistory::create();
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(h.entry(i), "");
    for (int i = 1; i <= 11; ++i) h.push("e" + std::to_string(i));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(h.entry(k), "e" + std::to_string(12 - k));
    h.push(std::string(300, 'x'));
    EXPECT_EQ(h.entry(1).size(), 255u);
}

// The wait for a byte ends with the run: the edit returns false, adds
// nothing to the history and leaves the field as it stood during the wait,
// the cursor shown behind the text.
TEST(LineEditor, EndOfRunEndsTheEdit) {
    Console con;
    con.input.add("abc");
    InputHistory history;
    LineEditor editor(con.port);
    std::string text;
    EXPECT_FALSE(editor.edit(&history, fieldX, fieldY, 12, text));
    EXPECT_TRUE(con.run.ended());
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(history.entry(1), "");
    EXPECT_TRUE(con.port.screen().cursorShown());
    EXPECT_EQ(con.port.screen().cursorColumn(), fieldX + 3);
    EXPECT_EQ(con.port.screen().cursorRow(), fieldY);
}

}  // namespace
}  // namespace quillon::test
