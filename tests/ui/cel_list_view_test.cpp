// The cel list columns: rows around the cursor, the block highlight, the empty column.
#include <set>

#include "ui_test_support.h"

namespace quillon::test {
namespace {

struct ListView : ::testing::Test {
    SmallSet s{plainCels(20)};
    Console con;
    Screen screen{con.port, s.set, s.state, testMainBar()};
    ListView() { con.port.setLineWrap(false); }

    // Screen column of window column wx in list column c.
    static int col(int c, int wx) { return c * 40 + 6 + wx; }
    const TextCell& cell(int c, int wx, int r) const {
        return con.port.screen().cell(col(c, wx), r + 1);
    }
};

// Which rows hold cels, which cel each shows, and which are reversed, for
// cursor positions near the ends of the window and blocks on either side.
TEST_F(ListView, RowsAroundTheCursorAndTheBlock) {
    struct Case {
        const char* name;
        int column, cursorIndex, cursorRow;
        bool blockOn;
        std::int32_t blockCount;
        int firstRow, lastRow;  // rows that show a cel
        std::set<int> reversed;
    };
    const Case cases[] = {
        {"no block", 0, 10, 7, false, 5, 1, 13, {}},
        {"block of one row", 0, 10, 7, true, 0, 1, 13, {7}},
        {"anchor three above", 0, 10, 7, true, 3, 1, 13, {4, 5, 6, 7}},
        {"anchor three below", 1, 10, 7, true, -3, 1, 13, {7, 8, 9, 10}},
        {"anchor above the window", 0, 15, 7, true, 12, 1, 11, {1, 2, 3, 4, 5, 6, 7}},
        {"anchor below the window", 1, 2, 7, true, -12, 5, 13, {7, 8, 9, 10, 11, 12, 13}},
        {"cursor on row 1", 0, 10, 1, true, 1, 1, 10, {1}},
        {"cursor on row 13", 0, 10, 13, true, -1, 3, 13, {13}},
        {"first cel, rows above blank", 0, 0, 7, false, 0, 7, 13, {}},
        {"last cel, rows below blank", 1, 19, 7, false, 0, 1, 7, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const int c = k.column;
        s.state.cursorEntry[c] = s.cels[static_cast<std::size_t>(k.cursorIndex)];
        s.state.cursorRow[c] = k.cursorRow;
        s.state.blockOn[c] = k.blockOn;
        s.state.blockCount[c] = k.blockCount;
        screen.list.drawColumn(c);
        EXPECT_FALSE(con.port.screen().reverse());
        EXPECT_EQ(s.state.blockCount[c], k.blockCount);
        for (int r = 1; r <= 13; ++r) {
            SCOPED_TRACE(r);
            const bool shown = r >= k.firstRow && r <= k.lastRow;
            const bool rev = k.reversed.count(r) != 0;
            EXPECT_EQ(cell(c, 1, r).byte, r == k.cursorRow ? '>' : ' ');
            EXPECT_EQ(cell(c, 3, r).byte, shown ? '#' : ' ');
            const int index = k.cursorIndex + r - k.cursorRow;
            const std::string name =
                shown ? s.cels[static_cast<std::size_t>(index)]->name.str() : "";
            EXPECT_EQ(con.text(r + 1, col(c, 19), col(c, 30)),
                      name + std::string(12 - name.size(), ' '));
            EXPECT_EQ(cell(c, 1, r).reverse, rev && r == k.cursorRow);
            EXPECT_EQ(cell(c, 2, r).reverse, rev);
            EXPECT_EQ(cell(c, 19, r).reverse, rev);
            // Only the characters written are reversed, not the gap before the name.
            EXPECT_FALSE(cell(c, 18, r).reverse);
            EXPECT_FALSE(cell(c, 30, r).reverse && name.size() < 12);
        }
    }
}

// Marks and numbers of a row: "(" and ")" of a deleted cel at columns 2 and
// 31, "/" of a split member, the fix value behind a dot, object 128.
TEST_F(ListView, RowMarks) {
    struct Case {
        CelRow cel;
        std::string_view row;  // window columns 2-31
    };
    const Case cases[] = {
        {{"HAT.CEL", 2}, " #2              HAT.CEL"},
        {{"HAT_.CEL", 2, CelFlag::splitMember}, " /2              HAT_.CEL"},
        {{.name = "BODY.CEL", .objectNo = 3, .fixValue = 15}, " #3.15           BODY.CEL"},
        {{"BAG.CEL", 128}, " #128            BAG.CEL"},
        {{.name = "LONGNAME.CEL",
          .objectNo = 65535,
          .flags = CelFlag::deleted | CelFlag::splitMember,
          .fixValue = 65535},
         "(/65535.65535    LONGNAME.CEL)"},
        {{"LEG.CEL", 5, CelFlag::deleted}, "(#5              LEG.CEL     )"},
        // Names of today's sets are held whole; the row shows what fits.
        {{"button1.button", 7}, " #7              button1.butt"},
        {{"button1.button", 7, CelFlag::deleted}, "(#7              button1.butt)"},
        {{.name = "LONGNAME1.CEL", .objectNo = 65535, .fixValue = 99999},
         " #65535.99999    LONGNAME1.CE"},
    };
    for (int c : {0, 1}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << c << " " << k.cel.name);
            SmallSet one({k.cel});
            Screen sc(con.port, one.set, one.state, testMainBar());
            one.state.cursorEntry[c] = one.cels[0];
            one.state.cursorRow[c] = 5;
            sc.list.drawColumn(c);
            std::string expected(k.row);
            expected.resize(30, ' ');
            EXPECT_EQ(con.text(6, col(c, 1), col(c, 31)), ">" + expected);
            EXPECT_EQ(con.text(6, col(c, 32), col(c, 32) + 2), "   ") << "outside the window";
        }
    }
}

// An empty column shows only its empty-column line on the cursor row: no
// ">", nothing reversed, even with block mode on.
TEST_F(ListView, EmptyColumn) {
    for (int c : {0, 1}) {
        SCOPED_TRACE(c);
        s.state.cursorEntry[c] = nullptr;
        s.state.cursorRow[c] = 4;
        s.state.blockOn[c] = true;
        screen.list.drawColumn(c);
        for (int r = 1; r <= 13; ++r) {
            const std::string expected =
                r == 4 ? "        << no data >>         " : std::string(30, ' ');
            EXPECT_EQ(con.text(r + 1, col(c, 1), col(c, 30)), expected) << r;
            for (int wx = 1; wx <= 31; ++wx) EXPECT_FALSE(cell(c, wx, r).reverse);
        }
    }
}

}  // namespace
}  // namespace quillon::test
