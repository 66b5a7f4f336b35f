// The line editor: typing, cutting, Shift-JIS boundaries, the keys it ignores, the histories.
#include <cstdio>
#include <vector>

#include "ui_test_support.h"

namespace quillon::test {
namespace {

std::string sj(std::string_view utf8) {
    return cp932::fromUtf8(utf8);
}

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
    if (k.text.size() <= static_cast<std::size_t>(k.width)) {
        std::string field = k.text;
        field.resize(static_cast<std::size_t>(k.width + 1), ' ');
        EXPECT_EQ(con.text(fieldY, fieldX, fieldX + k.width), field);
    }
}

TEST(LineEditor, CutRuleOnTheStartingText) {
    const EditCase cases[] = {
        {"13 bytes to 12", "ABCDEFGHIJKLM", 12, "<RET>", "ABCDEFGHIJKL", true, 1},
        {"lead byte in 12th place", sj("ABCDEFGHIJKあ"), 12, "<RET>", "ABCDEFGHIJK", true, 1},
        // The cut ends between two characters: a half-width katakana is a
        // whole character, and a double-byte character that fits stays whole.
        {"half-width katakana in 12th place", sj("ABCDEFGHIJKｱｲ"), 12, "<RET>", sj("ABCDEFGHIJKｱ"),
         true, 1},
        {"second byte in 12th place", sj("ABCDEFGHIJあい"), 12, "<RET>", sj("ABCDEFGHIJあ"), true,
         1},
        {"short text untouched", sj("あい"), 12, "<RET>", sj("あい"), true, 1},
    };
    for (const EditCase& k : cases) runCase(k, nullptr);
}

TEST(LineEditor, TypingAndMovingOverDoubleByteCharacters) {
    const EditCase cases[] = {
        {"full field keeps the cursor on the last byte", "", 12, "ABCDEFGHIJKL<RET>",
         "ABCDEFGHIJKL", true, 12},
        {"a byte typed at a full field replaces the last", "", 12, "ABCDEFGHIJKLM<RET>",
         "ABCDEFGHIJKM", true, 12},
        {"double-byte character fits the last two bytes; the cursor on its first", "", 12,
         "ABCDEFGHIJあ<RET>", sj("ABCDEFGHIJあ"), true, 11},
        {"a byte typed at a full field goes in front of the last character", "", 12,
         "ABCDEFGHIJあx<RET>", sj("ABCDEFGHIJx"), true, 12},
        {"double-byte character refused at the last byte", "", 12, "ABCDEFGHIJKあ<RET>",
         "ABCDEFGHIJK", true, 11},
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
            {"typed at a full field", "a", 3, "<C-t>" + typedPair + "z<RET>", "az", true, 3},
            {"typed into the last two bytes", "a", 3, "<C-t>" + typedPair + "<RET>", "a" + pair,
             true, 2},
            {"the cut leaves out a character it would split", "AA" + pair, 3, "<RET>", "AA", true,
             1},
            {"the cut keeps a character that fits", "A" + pair + "A", 3, "<RET>", "A" + pair, true,
             1},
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
        {{"a recalled entry is not cut", "", 12, "<UP><RET>", longName, true, 1},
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
