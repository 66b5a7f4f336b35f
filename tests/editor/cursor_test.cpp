// Cursor movement, cursor rows, marks and jumps, and the keyword search, with and without block
// mode.
#include "editor_rig.h"

namespace quillon::test {
namespace {

// Where the cursor ends, with blockCount kept equal to the cursor's distance
// from the anchor by every kind of move.
TEST(CursorMoves, EntriesPagesEndsRowsAndTheBlockCount) {
    struct Case {
        const char* keys;
        const char* cursor;
        std::int32_t blockCount;
        int row;
    };
    const Case cases[] = {
        {"<C-e>", "C00.CEL", 0, 7},
        {"<C-x><C-x><UP>", "C01.CEL", 0, 7},
        {"<DOWN><DOWN><DOWN>", "C03.CEL", 0, 7},
        {"<C-c>", "C07.CEL", 0, 7},
        {"<C-c><C-c>", "C09.CEL", 0, 7},
        {"<C-z><C-r>", "C02.CEL", 0, 7},
        {"<C-z><C-x>", "C09.CEL", 0, 7},
        {"<C-x><C-x><C-x><TAB><C-r>", "C00.CEL", -3, 7},
        {"<TAB><C-c><C-c>", "C09.CEL", 9, 7},
        {"<TAB><C-c><C-r><C-e>", "C00.CEL", 0, 7},
        {"<C-x><TAB><C-z>", "C09.CEL", 8, 7},
        {"<C-z><TAB><C-w>", "C00.CEL", -9, 7},
        {"<C-x><TAB><C-x><TAB><C-x>", "C03.CEL", 0, 7},
        {"<ROLLUP><ROLLUP>", "C00.CEL", 0, 5},
        {"<ROLLUP><ROLLUP><ROLLUP><ROLLUP><ROLLUP><ROLLUP><ROLLUP>", "C00.CEL", 0, 1},
        {"<ROLLDOWN><ROLLDOWN><ROLLDOWN><ROLLDOWN><ROLLDOWN><ROLLDOWN><ROLLDOWN>", "C00.CEL", 0,
         13},
        {"<C-x><C-x><ROLLUP><C-f><C-x><C-a>", "C02.CEL", 0, 6},
        {"<C-x><C-x><RIGHT><LEFT>", "C02.CEL", 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(10));
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.state.activeColumn, 0);
        EXPECT_EQ(rig.cursorName(0), c.cursor);
        EXPECT_EQ(rig.state.blockCount[0], c.blockCount);
        EXPECT_EQ(rig.state.cursorRow[0], c.row);
    }
}

// celChanged after RET cleared it (the cels can be drawn): moves and column changes set it again;
// a move that cannot happen and the cursor row do not.
TEST(CursorMoves, WhichMovesCountAsANewCel) {
    struct Case {
        const char* keys;
        bool changed;
    };
    const Case cases[] = {
        {"<RET>", false},     {"<RET><C-e>", false},  {"<RET><ROLLUP>", false},
        {"<RET><C-r>", true}, {"<RET><C-x>", true},   {"<RET><C-a>", true},
        {"<RET><C-w>", true}, {"<RET><C-q>1", false}, {"<C-k>1<RET><C-q>1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(3));
        for (const char* name : {"C00.CEL", "C01.CEL", "C02.CEL"})
            rig.dir.write(name, celFile(8, 2));
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.state.celChanged, c.changed);
    }
}

// An empty column: moves do nothing; a change of column still redraws.
TEST(CursorMoves, EmptyColumn) {
    EditorRig rig(plainCels(2));
    rig.runKeys("<C-f><C-x><C-c><C-z><ROLLUP>");
    EXPECT_EQ(rig.state.cursorEntry[1], nullptr);
    EXPECT_EQ(rig.state.cursorRow[1], 6);
    EXPECT_EQ(trimmed(rig.row(7).substr(46)), "        << no data >>");
    EXPECT_EQ(trimmed(rig.row(18).substr(0, 30)), "    CELfile: < no data >");
    EXPECT_EQ(trimmed(rig.row(15)), std::string(46, ' ') + std::string(30, '='));
}

// A key script and where it leaves the left column's cursor and block count.
struct CursorCase {
    const char* what;
    const char* keys;
    const char* cursor;
    std::int32_t blockCount;
};

// Types the case's keys into the rig and checks the left column's cursor cel
// and block count.
void expectCursorAfter(EditorRig& rig, const CursorCase& c) {
    rig.runKeys(c.keys);
    EXPECT_EQ(rig.cursorName(0), c.cursor);
    EXPECT_EQ(rig.state.blockCount[0], c.blockCount);
}

// Marks: stored per column by CTRL+K and F5, jumped to by CTRL+Q and in F6 mode.
TEST(Marks, RememberAndJump) {
    const CursorCase cases[] = {
        {"CTRL+K then CTRL+Q", "<C-x><C-x><C-k>1<C-w><C-q>1", "C02.CEL", 0},
        {"a mark never set", "<C-x><C-q>4", "C01.CEL", 0},
        {"CTRL+K 6 stores nothing", "<C-x><C-k>6<C-w><C-q>6", "C00.CEL", 0},
        {"F5 with a function key, F6 with a digit", "<C-x><F5><F3><C-w><F6>3<ESC>", "C01.CEL", 0},
        {"F5 with a digit, F6 with a function key", "<C-x><C-x><F5>5<C-w><F6><F5><ESC>", "C02.CEL",
         0},
        {"F6 first and last", "<C-x><F6><F7><ESC>", "C05.CEL", 0},
        {"F6 last then first", "<C-x><F6><F7><F6><ESC>", "C00.CEL", 0},
        {"jump in block mode counts the rows", "<C-x><C-x><C-x><C-k>1<C-w><TAB><C-q>1", "C03.CEL",
         3},
        {"jump upward in block mode", "<C-k>2<C-z><TAB><C-q>2", "C00.CEL", -5},
        {"the right column's mark is its own", "<C-x><C-x><C-x><C-k>1<C-w><TAB>m<C-k>1<C-a><C-q>1",
         "C03.CEL", 0},
        {"a mark whose cel left the column", "<C-x><C-k>2<TAB>m<C-a><C-q>2", "C02.CEL", 0},
        {"a mark whose cel left, in block mode", "<C-x><C-k>2<TAB>m<C-a><TAB><C-q>2", "C02.CEL", 0},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(6));
        expectCursorAfter(rig, c);
        EXPECT_EQ(trimmed(rig.row(24)), "");
        EXPECT_EQ(rig.row(25).rfind("RL   終了", 0), 0u) << "menu 0 again";
    }
}

// CTRL+K reads one whole key: DEL is consumed all of it, so its code 0x39
// (the digit 9) never reaches the loop to toggle set 9.
TEST(Marks, SpecialKeyAfterCtrlKIsConsumedWhole) {
    EditorRig rig(plainCels(2));
    rig.runKeys("<C-k><DEL>");
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(rig.state.markSlot[0][k], nullptr) << k;
    EXPECT_EQ(rig.cels[0]->setFlags, allSets);
}

// The search set: object numbers and names, one name in small letters as a
// CNF may hold it.
std::vector<CelRow> searchCels() {
    return {{"C00.CEL", 0},  {"HAT.CEL", 12}, {"C02.CEL", 5},
            {"hat.cel", 12}, {"C04.CEL", 12}, {"BODY.CEL", 7}};
}

TEST(Search, ByNumberAndByNameFromTheCursorWithoutWrap) {
    const CursorCase cases[] = {
        {"number downward", "<F6><F10>12<RET><F9><ESC>", "HAT.CEL", 0},
        {"the cursor cel itself is skipped", "<C-x><F6><F10>12<RET><F9><ESC>", "hat.cel", 0},
        {"cursor down searches too", "<F6><F10>12<RET><DOWN><DOWN><ESC>", "hat.cel", 0},
        {"upward", "<C-z><F6><F10>12<RET><F8><ESC>", "C04.CEL", 0},
        {"cursor up searches upward", "<C-z><F6><F10>12<RET><UP><UP><ESC>", "hat.cel", 0},
        {"no wrap at the end", "<C-z><F6><F10>12<RET><F9><ESC>", "BODY.CEL", 0},
        {"no match leaves the cursor", "<F6><F10>99<RET><F9><ESC>", "C00.CEL", 0},
        {"name without regard to case", "<F6><F10>hat.cel<RET><F9><ESC>", "HAT.CEL", 0},
        {"a name in small letters is found", "<F6><F10>hat.cel<RET><F9><F9><ESC>", "hat.cel", 0},
        {"capitals find small letters", "<C-x><C-x><F6><F10>HAT.CEL<RET><F9><ESC>", "hat.cel", 0},
        {"a file-name search with a digit", "<F6><F10>1.5<RET><F9><ESC>", "C00.CEL", 0},
        {"block mode adds the distance", "<TAB><F6><F10>12<RET><F9><F9><ESC>", "hat.cel", 3},
        {"block mode upward", "<C-z><TAB><F6><F10>5<RET><F8><ESC>", "C02.CEL", -3},
        {"an empty keyword does nothing", "<F6><F9><ESC>", "C00.CEL", 0},
        {"ESC in the input keeps the keyword", "<F6><F10>5<RET><F10>7<ESC><F9><ESC>", "C02.CEL", 0},
    };
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(searchCels());
        expectCursorAfter(rig, c);
    }
}

TEST(Search, KeywordStoredInCapitalsAndABadNumberReported) {
    EditorRig rig(searchCels());
    rig.runKeys("<F6><F10>hat.cel<RET><F9><ESC>");
    EXPECT_EQ(rig.state.keyword, "HAT.CEL");

    EditorRig bad(searchCels());
    bad.runKeys("<F6><F10>12a<RET><F9>x<ESC>");
    EXPECT_EQ(bad.cursorName(0), "C00.CEL");
    EXPECT_EQ(bad.state.keyword, "12a");
    // The wait for "x": the message with its key request.
    EXPECT_TRUE(bad.shownOnMessageLine("ｷｰﾜｰﾄﾞが正しくありません。 [push any key]"));
}

}  // namespace
}  // namespace quillon::test
