// The fixed parts of the editing screen: status fields, column bars, function-key bar, prompt line.
#include <optional>

#include "platform/catalog/catalog.h"
#include "ui_test_support.h"

namespace quillon::test {
namespace {

struct Layout : ::testing::Test {
    SmallSet s{{{"HAT.CEL", 0},
                {.name = "SKIRT.CEL",
                 .objectNo = 6,
                 .comment = sj("赤いスカート"),
                 .sets = "0 1 2         8 9 "}}};
    Console con;
    Screen screen{con.port, s.set, s.state, testMainBar()};
    Layout() {
        s.cursorAt(0, 1);
        con.port.setLineWrap(false);  // as the editor runs
    }
};

// One status field: the field, its window, the text it shows, whether the window is cleared.
struct FieldCase {
    const char* name;
    Field field;
    int row, x1, x2;
    bool cursorCel;     // a cel under the cursor, or the active column empty
    std::string shown;  // UTF-8
    bool cleared = true;
};

TEST_F(Layout, EachStatusFieldWritesOnlyItsWindow) {
    const FieldCase cases[] = {
        {"cnf", Field::cnfName, 16, 5, 26, true, "CNF file: KISS.CNF"},
        {"size", Field::screenSize, 16, 31, 49, true, "ScreenSize: 640,400"},
        {"outer", Field::outerColor, 16, 57, 70, true, "OuterColor: 12"},
        {"cel", Field::celName, 18, 5, 26, true, "CELfile: SKIRT.CEL"},
        {"cel none", Field::celName, 18, 5, 26, false, "CELfile: < no data >"},
        {"kcf", Field::kcfName, 18, 31, 52, true, "KCFfile: COL.KCF"},
        {"colour set", Field::colorSet, 18, 57, 75, true, "CurrentColorSet: 7", false},
        {"sets", Field::setCombination, 20, 5, 40, true, "SetCombination: 0 1 2         8 9 "},
        {"sets none", Field::setCombination, 20, 5, 40, false, "SetCombination:   < no data >"},
        {"memory", Field::setMemory, 20, 45, 66, true, "[0 1 2 3 4 5 6 7 8 9 ]"},
        {"comment", Field::comment, 22, 5, 80, true, "Comment: 赤いスカート"},
        {"comment none", Field::comment, 22, 5, 80, false, "Comment:   < no data >"},
    };
    s.state.colorSet = 7;
    for (const FieldCase& fc : cases) {
        SCOPED_TRACE(fc.name);
        s.state.setActiveColumn(fc.cursorCel ? 0 : 1);
        fillWithX(con.port);
        con.port.setReverse(true);  // a routine must not draw in a reverse it did not set
        screen.status.show(fc.field);
        EXPECT_FALSE(con.port.screen().reverse());
        const std::string text = cp932::fromUtf8(fc.shown);
        const std::size_t width = static_cast<std::size_t>(fc.x2 - fc.x1 + 1);
        std::string expected = text + std::string(width - text.size(), fc.cleared ? ' ' : 'X');
        EXPECT_EQ(con.text(fc.row, fc.x1, fc.x2), expected);
        for (int y = 1; y <= 25; ++y) {
            for (int x = 1; x <= 80; ++x) {
                const TextCell& cell = con.port.screen().cell(x, y);
                EXPECT_FALSE(cell.reverse) << x << "," << y;
                if (y == fc.row && x >= fc.x1 && x <= fc.x2) continue;
                EXPECT_EQ(cell.byte, 'X') << "outside the field at " << x << "," << y;
            }
        }
    }
}

// Behind the cel's name, columns 27-30 tell its palette file choice where the
// set has one to tell; they stay untouched in a set of one palette file and
// are cleared once when the cursor comes to a cel without a choice.
TEST_F(Layout, PaletteFileChoiceBehindTheCelName) {
    fillWithX(con.port);
    screen.status.show(Field::celName);
    EXPECT_EQ(con.text(18, 27, 30), "XXXX") << "one palette file: nothing told";
    s.set.paletteFiles = {"A.KCF", "B.KCF"};
    s.cels[1]->paletteFile = 1;
    screen.status.show(Field::celName);
    EXPECT_EQ(con.text(18, 5, 31), "CELfile: SKIRT.CEL     *1 X");
    s.set.paletteFiles = {"A.KCF"};
    s.cels[1]->paletteFile = 0;
    screen.status.show(Field::celName);
    EXPECT_EQ(con.text(18, 27, 31), "    X");
}

// A name longer than its field is not cut: with line wrap off it runs on at
// the field's left edge, over the label, and never leaves the field.
TEST_F(Layout, OverlongCnfNameRunsOnInsideItsField) {
    s.set.cnfOutputName = "DATA/SET1/KISS.CNF";
    fillWithX(con.port);
    screen.status.show(Field::cnfName);
    EXPECT_EQ(con.text(16, 1, 30), "XXXXSS.CNFle: DATA/SET1/KIXXXX");
}

// Values of today's sets are held whole and may be wider than their field:
// the field shows the whole characters that fit, without wrapping over its
// label, and no cell outside it changes. A double-byte character that does
// not fit whole is left out. A wide size and outer colour run on over the
// blank columns of row 16 behind them (to 55 and 80).
TEST_F(Layout, WideValuesShowWhatFitsTheirField) {
    struct Case {
        const char* name;
        Field field;
        int row, x1, x2;
        std::string shown;  // UTF-8
    };
    s.set.screenSize = "1000,600";
    s.set.outerColor = "255,255,204";
    s.set.kcfName = "longpalette01.kcf";
    s.cels[1]->name = "button1.button";
    s.cels[1]->comment = cp932::fromUtf8("あ" + std::string(64, 'c') + "いう");
    const Case cases[] = {
        {"size", Field::screenSize, 16, 31, 55, "ScreenSize: 1000,600     "},
        {"outer", Field::outerColor, 16, 57, 80, "OuterColor: 255,255,204 "},
        {"kcf", Field::kcfName, 18, 31, 52, "KCFfile: longpalette01"},
        {"cel", Field::celName, 18, 5, 26, "CELfile: button1.butto"},
        {"comment", Field::comment, 22, 5, 80, "Comment: あ" + std::string(64, 'c') + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillWithX(con.port);
        screen.status.show(c.field);
        EXPECT_EQ(con.text(c.row, c.x1, c.x2), cp932::fromUtf8(c.shown));
        for (int y = 1; y <= 25; ++y) {
            for (int x = 1; x <= 80; ++x) {
                if (y == c.row && x >= c.x1 && x <= c.x2) continue;
                ASSERT_EQ(con.port.screen().cell(x, y).byte, 'X') << "outside at " << x << "," << y;
            }
        }
    }
    EXPECT_EQ(s.set.screenSize, "1000,600") << "the value itself stays whole";
}

// The panel as a whole: an empty active column changes only the cursor
// cel's fields; the set-wide values stay.
TEST_F(Layout, PanelWithAndWithoutCursorCel) {
    screen.status.draw();
    const std::string setWide =
        placed({{5, "CNF file: KISS.CNF"}, {31, "ScreenSize: 640,400"}, {57, "OuterColor: 12"}});
    EXPECT_EQ(con.text(16), setWide);
    EXPECT_EQ(
        con.text(18),
        placed({{5, "CELfile: SKIRT.CEL"}, {31, "KCFfile: COL.KCF"}, {57, "CurrentColorSet: 0"}}));
    EXPECT_EQ(con.text(20),
              placed({{5, "SetCombination: 0 1 2         8 9 "}, {45, "[0 1 2 3 4 5 6 7 8 9 ]"}}));
    EXPECT_EQ(con.text(22), placed({{5, "Comment: 赤いスカート"}}));
    s.state.setActiveColumn(1);
    screen.status.draw();
    EXPECT_EQ(con.text(16), setWide);
    EXPECT_EQ(con.text(18), placed({{5, "CELfile: < no data >"},
                                    {31, "KCFfile: COL.KCF"},
                                    {57, "CurrentColorSet: 0"}}));
    EXPECT_EQ(con.text(20),
              placed({{5, "SetCombination:   < no data >"}, {45, "[0 1 2 3 4 5 6 7 8 9 ]"}}));
    EXPECT_EQ(con.text(22), placed({{5, "Comment:   < no data >"}}));
    s.set.kcfName = "";
    screen.status.show(Field::kcfName);
    EXPECT_EQ(con.text(18, 31, 52), "KCFfile:" + std::string(14, ' '));
}

// The table of fields: each field of the panel stays on the panel's rows
// and the screen's columns, the places of one row (wider ones included) stay
// apart, and each value is typed on the screen: in the panel behind its
// label and inside its field, or on the message line.
TEST(ScreenFields, PlacesStayApartAndOnTheScreen) {
    std::vector<const ScreenField*> panel;
    for (int i = 0; i < fieldArg(Field::count); ++i) {
        const auto f = static_cast<Field>(i);
        const ScreenField& field = screenField(f);
        const TypingPlace at = typingPlace(f);
        SCOPED_TRACE(i);
        if (at.width > 0) {
            EXPECT_GE(at.column, 1);
            EXPECT_LE(at.column + at.width - 1, 80);
        }
        if (field.value == nullptr) {
            EXPECT_EQ(at.row, 24) << "a field the panel does not show is typed on the message line";
            EXPECT_GT(at.width, 0);
            continue;
        }
        EXPECT_TRUE(field.row == 16 || field.row == 18 || field.row == 20 || field.row == 22);
        EXPECT_GE(field.left, 1);
        EXPECT_GE(field.right, field.left - 1);
        EXPECT_GE(field.wideRight, field.right);
        EXPECT_LE(field.wideRight, 80);
        if (at.width > 0 && at.row == field.row) {
            EXPECT_EQ(at.column, field.left + static_cast<int>(field.label.size()));
            EXPECT_LE(at.column + at.width - 1, field.right);
        }
        for (const ScreenField* other : panel) {
            if (other->row != field.row) continue;
            EXPECT_TRUE(other->wideRight < field.left || field.wideRight < other->left);
        }
        panel.push_back(&field);
    }
}

// The bars: 30 "=" over and under the active column (its 31st cell is not
// touched), the other column's 31 cells cleared.
TEST_F(Layout, SeparatorsFollowTheActiveColumn) {
    for (int active : {0, 1}) {
        SCOPED_TRACE(active);
        s.state.setActiveColumn(active);
        fillWithX(con.port);
        screen.separators.draw();
        const std::string bar(30, '=');
        const std::string gap(31, ' ');
        const std::string row = active == 0 ? "XXXXXX" + bar + "XXXXXXXXXX" + gap + "XXX"
                                            : "XXXXXX" + gap + "XXXXXXXXX" + bar + "XXXX";
        EXPECT_EQ(con.text(1), row);
        EXPECT_EQ(con.text(15), row);
        EXPECT_EQ(con.text(2), std::string(80, 'X'));
        EXPECT_EQ(con.text(14), std::string(80, 'X'));
    }
}

// The corner indicator and the mode letter; values out of range leave blanks
// and the rest of the bar complete.
TEST_F(Layout, CornerAndModeLetters) {
    struct Case {
        int corner, mode;
        std::string_view cornerText, modeText;
    };
    const Case cases[] = {
        {1, 1, "LU", "S"}, {2, 2, "RU", "P"}, {3, 3, "LL", "-"},
        {4, 1, "RL", "S"}, {0, 0, "  ", " "}, {5, 4, "  ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.corner << "/" << c.mode);
        s.state.displayCorner = c.corner;
        s.state.numberKeyMode = static_cast<NumberKeyMode>(c.mode);
        screen.bar.drawMain();
        EXPECT_EQ(con.text(25, 1, 4), std::string(c.cornerText) + "  ");
        EXPECT_EQ(con.text(25, 40, 42), " " + std::string(c.modeText) + " ");
        EXPECT_EQ(con.text(25, 5, 10), FunctionKeyBar::label(Catalog(), testMainBar()[0]));
        EXPECT_EQ(con.text(25, 71, 76), FunctionKeyBar::label(Catalog(), testMainBar()[9]));
    }
}

// The prompt line clears row 24 and shows the message; told, it reads no
// key, shown with a kind it reads exactly one.
TEST_F(Layout, PromptLineKinds) {
    struct Case {
        const char* name;
        std::optional<PromptKind> kind;  // none: told
        std::string_view message, keys;
        std::uint8_t result;
        std::string_view shown;
    };
    const Case cases[] = {
        {"told", std::nullopt, "CNFをセーブします。", "", 0, "CNFをセーブします。"},
        {"empty clears", std::nullopt, "", "", 0, ""},
        {"any key", PromptKind::AnyKey, "KCFfileが見つかりません。", "q", 'q',
         "KCFfileが見つかりません。 [push any key]"},
        {"yes", PromptKind::YesNo, "本当に終了しますか？", "y", 'y', "本当に終了しますか？ [Y/N]"},
        // A special key or a double-byte character answers with its first
        // byte and is consumed whole: nothing of it is left for the next read.
        {"special key", PromptKind::YesNo, "本当に終了しますか？", "<F1>", 0,
         "本当に終了しますか？ [Y/N]"},
        {"double-byte key", PromptKind::AnyKey, "x", "あ", 0x82, "x [push any key]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Console fresh;
        fillWithX(fresh.port);
        fresh.input.add(c.keys);
        fresh.input.add("<ESC>");
        PromptLine prompt(fresh.port);
        if (c.kind) {
            EXPECT_EQ(prompt.show(cp932::fromUtf8(c.message), *c.kind), Answer(c.result));
        } else {
            prompt.tell(cp932::fromUtf8(c.message));
            EXPECT_TRUE(fresh.input.waits.empty());
        }
        EXPECT_EQ(trimmed(fresh.shownRow(24)), c.shown);
        EXPECT_EQ(fresh.text(23), std::string(80, 'X'));
        EXPECT_EQ(fresh.text(25), std::string(80, 'X'));
        // Nothing of the answer is left: the next read is the ESC queued behind it.
        EXPECT_EQ(fresh.port.readKey(), KeyRead(Key::byte(27)));
    }
}

}  // namespace
}  // namespace quillon::test
