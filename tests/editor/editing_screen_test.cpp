// The whole editing screen and the bar of every menu, as the editor's key tables label them,
// compared with golden dumps.
#include "editor/key_map.h"
#include "platform/catalog/catalog.h"
#include "ui/ui_test_support.h"

namespace quillon::test {
namespace {

// Set flags for the given sets, in the 20-character layout.
std::string setsOf(std::initializer_list<int> sets) {
    std::string s(20, ' ');
    for (int k : sets) s[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k);
    return s;
}

// A small set with every kind of row: split member, fix value, deleted cels
// (one with a 12-character name), an unassigned object number.
std::vector<CelRow> sampleCels() {
    return {
        {"BG.CEL", 0},
        {"FACE.CEL", 1},
        {"HAT.CEL", 2},
        {"HAT_.CEL", 2, CelFlag::splitMember},
        {.name = "BODY.CEL", .objectNo = 3, .fixValue = 5},
        {"LONGNAME.CEL", 4, CelFlag::deleted},
        {"LEG.CEL", 5, CelFlag::deleted},
        {"BAG.CEL", 128},
        {.name = "SKIRT.CEL",
         .objectNo = 6,
         .comment = sj("スカート（赤）"),
         .sets = setsOf({0, 1, 2, 8, 9})},
        {"TOP.CEL", 7},
        {"TOP_.CEL", 7, CelFlag::splitMember},
        {.name = "SOCKS.CEL", .objectNo = 8, .fixValue = 65535},
        {"SHOE.CEL", 9},
        {"RIBBON.CEL", 10},
        {"ARM.CEL", 11},
        {"HAND.CEL", 12},
    };
}

struct EditingScreen : ::testing::Test {
    SmallSet s{sampleCels()};
    Console con;
    Screen screen{con.port, s.set, s.state, mainBar()};
};

// Cursor on SKIRT.CEL (cel 8) in the middle of the list; the right column is
// empty, the bar shows the main menu, corner RL and mode S.
TEST_F(EditingScreen, CursorMidListWithEmptyRightColumn) {
    s.cursorAt(0, 8);
    s.state.colorSet = 3;
    drawEditingScreen(con.port, screen);
    expectGolden("tests/editor/golden/editing_mid_list.txt", con.dump());
}

// The active column empty: its list shows the empty-column line and the
// panel the three "< no data >" texts; the bars stand over the right column.
TEST_F(EditingScreen, ActiveColumnEmpty) {
    s.cursorAt(0, 2, 1);
    s.state.setActiveColumn(1);
    s.state.cursorRow[1] = 4;
    s.state.displayCorner = 1;
    s.state.numberKeyMode = NumberKeyMode::off;
    drawEditingScreen(con.port, screen);
    expectGolden("tests/editor/golden/editing_active_empty.txt", con.dump());
}

// A block whose anchor lies three rows above the cursor, and one three rows below.
TEST_F(EditingScreen, BlocksOfPlusAndMinusThree) {
    for (int count : {3, -3}) {
        SCOPED_TRACE(count);
        s.cursorAt(0, 8);
        s.state.blockOn[0] = true;
        s.state.blockCount[0] = count;
        drawEditingScreen(con.port, screen);
        expectGolden(count > 0 ? "tests/editor/golden/editing_block_plus3.txt"
                               : "tests/editor/golden/editing_block_minus3.txt",
                     con.dump());
        EXPECT_EQ(s.state.blockCount[0], count) << "drawing must not change the state";
        EXPECT_TRUE(s.state.blockOn[0]);
    }
}

// Row 25 of every menu, text and attributes, against one golden file.
TEST_F(EditingScreen, FunctionKeyBarOfEveryMenu) {
    std::string all;
    const std::vector<BarLabels> bars = everyMenuBar();
    for (std::size_t menu = 0; menu < bars.size(); ++menu) {
        fillWithX(con.port);
        screen.bar.draw(bars[menu]);
        EXPECT_FALSE(con.port.screen().reverse());
        const std::string dump = con.dump();
        all += "menu " + std::to_string(menu) + "\n" + dumpRow(dump, 25) + "\n" +
               dumpRow(dump, 26 + 25) + "\n";
        EXPECT_EQ(con.text(24), std::string(80, 'X')) << "the bar stays on row 25";
    }
    expectGolden("tests/editor/golden/function_key_bar.txt", all);
}

// Every label a key table holds is six cells of CP932 that convert without
// loss; a key its menu does not bind shows six blanks.
TEST(Texts, FunctionKeyLabelsAreSixBytesOfCp932) {
    for (const BarLabels& bar : everyMenuBar()) {
        for (const std::string_view* label : bar) {
            if (label == nullptr) {
                EXPECT_EQ(FunctionKeyBar::label(Catalog(), label), "      ");
                continue;
            }
            SCOPED_TRACE(*label);
            std::string bytes;
            EXPECT_TRUE(cp932::fromUtf8Exact(*label, bytes));
            EXPECT_EQ(bytes.size(), 6u);
            EXPECT_EQ(FunctionKeyBar::label(Catalog(), label), bytes);
        }
    }
}

}  // namespace
}  // namespace quillon::test
