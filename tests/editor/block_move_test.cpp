// Block mode and block moves between the columns: links, cursors, marks and the active column.
#include "editor_rig.h"

namespace quillon::test {
namespace {

using Names = std::vector<std::string>;

// Runs the keys on C00 ... C05 and checks both columns, their cursors and the
// state every move leaves: block mode off in both columns, the receiving
// column active.
TEST(BlockMove, StartMiddleEndWholeColumnAndIntoEveryKindOfColumn) {
    struct Case {
        const char* what;
        const char* keys;
        Names left, right;
        const char* leftCursor;
        const char* rightCursor;
        int active;
    };
    const Case cases[] = {
        {"two at the start",
         "<TAB><C-x>m",
         {"C02.CEL", "C03.CEL", "C04.CEL", "C05.CEL"},
         {"C00.CEL", "C01.CEL"},
         "C02.CEL",
         "C00.CEL",
         1},
        {"the cursor entry alone",
         "<C-x><TAB>m",
         {"C00.CEL", "C02.CEL", "C03.CEL", "C04.CEL", "C05.CEL"},
         {"C01.CEL"},
         "C02.CEL",
         "C01.CEL",
         1},
        {"anchor below the cursor, in the middle",
         "<C-x><C-x><C-x><TAB><C-e>m",
         {"C00.CEL", "C01.CEL", "C04.CEL", "C05.CEL"},
         {"C02.CEL", "C03.CEL"},
         "C04.CEL",
         "C02.CEL",
         1},
        {"ending the column",
         "<C-z><TAB><C-e><C-e>m",
         {"C00.CEL", "C01.CEL", "C02.CEL"},
         {"C03.CEL", "C04.CEL", "C05.CEL"},
         "C02.CEL",
         "C03.CEL",
         1},
        {"the whole column",
         "<TAB><C-z>m",
         {},
         {"C00.CEL", "C01.CEL", "C02.CEL", "C03.CEL", "C04.CEL", "C05.CEL"},
         "",
         "C00.CEL",
         1},
        {"appended behind the last entry of the other column",
         "<TAB>m<C-a><TAB><C-x>m",
         {"C03.CEL", "C04.CEL", "C05.CEL"},
         {"C00.CEL", "C01.CEL", "C02.CEL"},
         "C03.CEL",
         "C00.CEL",
         1},
        {"behind a cursor in the middle of the other column",
         "<TAB><C-x>m<C-a><C-x><TAB>m",
         {"C02.CEL", "C04.CEL", "C05.CEL"},
         {"C00.CEL", "C03.CEL", "C01.CEL"},
         "C04.CEL",
         "C00.CEL",
         1},
        {"and back to the left column",
         "<TAB><C-x>m<TAB><C-x>m",
         {"C02.CEL", "C00.CEL", "C01.CEL", "C03.CEL", "C04.CEL", "C05.CEL"},
         {},
         "C02.CEL",
         "",
         0},
        {"M without block mode moves nothing",
         "<C-x>m",
         {"C00.CEL", "C01.CEL", "C02.CEL", "C03.CEL", "C04.CEL", "C05.CEL"},
         {},
         "C01.CEL",
         "",
         0},
        {"M in the empty column moves nothing",
         "<C-f><TAB>m",
         {"C00.CEL", "C01.CEL", "C02.CEL", "C03.CEL", "C04.CEL", "C05.CEL"},
         {},
         "C00.CEL",
         "",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(6));
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.names(0), c.left);
        EXPECT_EQ(rig.names(1), c.right);
        EXPECT_EQ(rig.cursorName(0), c.leftCursor);
        EXPECT_EQ(rig.cursorName(1), c.rightCursor);
        EXPECT_EQ(rig.state.activeColumn, c.active);
        EXPECT_EQ(rig.state.otherColumn, 1 - c.active);
        const bool refused = std::string(c.what).find("nothing") != std::string::npos;
        if (!refused) {
            EXPECT_FALSE(rig.state.blockOn[0] || rig.state.blockOn[1]);
            EXPECT_EQ(rig.state.blockCount[0], 0);
            EXPECT_EQ(rig.state.blockCount[1], 0);
        }
        EXPECT_TRUE(rig.state.celChanged);
        EXPECT_EQ(rig.set.count(0) + rig.set.count(1), 6) << "no entry lost or doubled";
    }
}

// With block mode on in both columns, M moves exactly the entries of the
// active column's block, and both columns leave block mode.
TEST(BlockMove, BothColumnsInBlockModeMoveOnlyTheActiveBlock) {
    EditorRig rig(plainCels(6));
    // Right column: C00, C01, C02; block there from C00 to C01. Left: block C03 to C04.
    rig.runKeys("<TAB><C-x><C-x>m<C-w><TAB><C-x><C-a><TAB><C-x>m");
    EXPECT_EQ(rig.names(0), (Names{"C05.CEL"}));
    EXPECT_EQ(rig.names(1), (Names{"C00.CEL", "C01.CEL", "C03.CEL", "C04.CEL", "C02.CEL"}));
    EXPECT_FALSE(rig.state.blockOn[0]);
    EXPECT_FALSE(rig.state.blockOn[1]);
    EXPECT_EQ(rig.state.activeColumn, 1);
}

// The block is shown reversed from the anchor to the cursor, on the screen.
TEST(BlockMove, BlockShownReversedAndCountFollowsTheCursor) {
    EditorRig rig(plainCels(6));
    rig.runKeys("<C-x><TAB><C-x><C-x><C-r>");
    EXPECT_EQ(rig.state.blockCount[0], -1) << "two down, then a page up that stops at C00";
    EXPECT_EQ(rig.cursorName(0), "C00.CEL");
    const std::string dump = screenDumpText(rig.console.screen());
    // Attribute rows follow the 25 text rows and the "--" line.
    const std::string attrC00 = dumpRow(dump, 26 + 8);
    const std::string attrC01 = dumpRow(dump, 26 + 9);
    const std::string attrC02 = dumpRow(dump, 26 + 10);
    EXPECT_EQ(attrC00.substr(6, 1), "P") << "cursor row reversed";
    EXPECT_EQ(attrC01.substr(7, 1), "P") << "anchor row reversed";
    EXPECT_EQ(attrC02.substr(7, 1), "p") << "outside the block";
}

// Marks on moved entries are cleared; marks of the receiving column keep their entries.
TEST(BlockMove, MarksOfMovedEntriesAreCleared) {
    EditorRig rig(plainCels(6));
    // Mark 1 on C00 (moves right), mark 2 on C03 (stays). Then C00 goes
    // right, and C03 follows behind it: mark 3 of the right column, on C00, stays.
    rig.runKeys("<C-k>1<C-x><C-x><C-x><C-k>2<C-w><TAB>m<C-k>3<C-a><C-x><C-x><TAB>m");
    EXPECT_EQ(rig.state.markSlot[0][1], nullptr);
    EXPECT_EQ(rig.state.markSlot[0][2], nullptr) << "C03 moved with the second block";
    EXPECT_EQ(rig.state.markSlot[1][3], rig.cel("C00.CEL"));
    EXPECT_EQ(rig.names(1), (Names{"C00.CEL", "C03.CEL"}));
}

}  // namespace
}  // namespace quillon::test
