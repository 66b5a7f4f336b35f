// The text screen's output rules: windows, cursor, wrap, scrolling, double-byte characters,
// attributes.
#include "platform/machine/text_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/charset/cp932.h"
#include "support/screen_rows.h"

namespace quillon {
namespace {

// The bytes of screen row y, trailing blanks dropped.
std::string rowBytes(const TextScreen& s, int y) {
    // The result is CP932 and not UTF-8, so expected text has to be converted before it is
    // compared. With the trailing blanks gone, expected rows need no padding to 80 columns.
    return test::trimmed(test::cellBytes(s, y));
}

// One rule of the output: run works on a new screen, then the listed rows and the cursor are
// compared.
struct ScreenCase {
    const char* name;
    std::function<void(TextScreen&)> run;
    std::vector<std::string> rows;  // expected screen rows from row 1 (UTF-8)
    // The cursor is expected in screen coordinates, counted from 1, although moveCursor takes
    // window ones. After "xyz" in a window that starts at column 11 it is 14.
    int cursorColumn;
    int cursorRow;
    // Lets a case at the bottom of the screen leave out the empty rows above it.
    int firstRow = 1;  // the screen row of rows[0]
};

// Writes UTF-8 text as CP932. Cases that need a lone or split lead byte call write directly, as
// such bytes have no UTF-8 form.
void w(TextScreen& s, const char* utf8) {
    s.write(cp932::fromUtf8(utf8));
}

TEST(TextScreen, OutputRules) {
    const ScreenCase cases[] = {
        {"plain text", [](TextScreen& s) { w(s, "AB"); }, {"AB"}, 3, 1},
        {"window offsets the cursor",
         [](TextScreen& s) {
             // The arguments are left, top, right and bottom, all inclusive. A new window also
             // puts the cursor in its top left corner, so the text starts at column 11 of row 3.
             s.setWindow(11, 3, 20, 5);
             w(s, "xyz");
         },
         {"", "", "          xyz"},
         14,
         3},
        {"wrap on continues on the next row",
         [](TextScreen& s) {
             s.setWindow(1, 1, 5, 3);
             w(s, "abcdefg");
         },
         {"abcde", "fg"},
         3,
         2},
        {"wrap off returns to column 1 of the same row",
         [](TextScreen& s) {
             s.setWindow(1, 1, 5, 3);
             // With wrap off, f and g return to column 1 and overwrite a and b, which leaves
             // "fgcde".
             s.setLineWrap(false);
             w(s, "abcdefg");
         },
         {"fgcde"},
         3,
         1},
        {"the last column moves the cursor on at once",
         [](TextScreen& s) {
             s.setWindow(1, 1, 5, 3);
             // The cursor does not wait at the edge for a sixth character: filling column 5
             // already takes it to row 2.
             w(s, "abcde");
         },
         {"abcde"},
         1,
         2},
        {"a line end after the last column starts a further row",
         [](TextScreen& s) {
             s.setWindow(1, 1, 5, 3);
             // The e has moved the cursor to row 2 before the line end arrives, so the line end
             // goes on to row 3 and row 2 stays empty.
             w(s, "abcde\nf");
         },
         {"abcde", "", "f"},
         2,
         3},
        {"wrap off: the last column returns at once",
         [](TextScreen& s) {
             s.setWindow(1, 1, 5, 3);
             s.setLineWrap(false);
             w(s, "abcde");
         },
         {"abcde"},
         1,
         1},
        {"line end and carriage return",
         [](TextScreen& s) {
             s.setWindow(3, 1, 10, 3);
             // Both line end and carriage return go to the window's left edge, screen column 3,
             // not to column 1 of the screen; the X therefore replaces the c.
             w(s, "ab\ncd\rX");
         },
         {"  ab", "  Xd"},
         4,
         2},
        {"double-byte character never split at the edge (wrap on)",
         [](TextScreen& s) {
             s.setWindow(1, 1, 5, 2);
             // One column is left after d and the character needs two, so it moves to row 2 whole
             // and column 5 stays blank.
             w(s, "abcdあ");
         },
         {"abcd", "あ"},
         3,
         2},
        {"double-byte character never split at the edge (wrap off)",
         [](TextScreen& s) {
             s.setWindow(1, 1, 5, 2);
             s.setLineWrap(false);
             // The character goes back to columns 1 and 2 of the same row and covers a and b.
             w(s, "abcdあ");
         },
         {"あcd"},
         3,
         1},
        {"double-byte character filling the last two columns",
         [](TextScreen& s) {
             s.setWindow(1, 1, 4, 2);
             w(s, "abあ");
         },
         {"abあ"},
         1,
         2},
        {"double-byte character at the bottom right scrolls",
         [](TextScreen& s) {
             s.setWindow(1, 1, 3, 2);
             // "abc" fills row 1, "de" leaves one column of row 2, and 表 needs two. The window
             // scrolls first, so "de" ends up in row 1 and 表 starts row 2.
             w(s,
               "abc"
               "de表");
         },
         {"de", "表"},
         3,
         2},
        {"a window one column wide cannot show a double-byte character",
         [](TextScreen& s) {
             s.setWindow(1, 1, 1, 3);
             // The character is dropped without moving the cursor: a takes row 1, b row 2, and the
             // cursor ends in row 3.
             w(s, "aあb");
         },
         {"a", "b"},
         1,
         3},
        {"scrolling moves only the window",
         [](TextScreen& s) {
             w(s, "1234\n5678\n9999");
             s.setWindow(2, 1, 4, 2);
             // Only columns 2 to 4 of rows 1 and 2 scroll. The 8 is in column 4, so it moves up
             // with "cd" and gives "1cd8", while the 1, the 5 and row 3 stay where they are.
             w(s, "ab\ncd\nef");
         },
         {"1cd8", "5ef", "9999"},
         4,
         2},
        {"scrolling a full-width window",
         [](TextScreen& s) {
             s.setWindow(1, 24, 80, 25);
             w(s, "one\ntwo\nthree");
         },
         {"two", "three"},
         6,
         25,
         24},
        {"clearing homes the cursor and blanks only the window",
         [](TextScreen& s) {
             w(s, "abcd\nefgh\nijkl");
             s.setWindow(2, 2, 3, 3);
             // Blanks columns 2 and 3 of rows 2 and 3 and puts the cursor at screen position 2,2,
             // where the Z then lands.
             s.clearWindow();
             w(s, "Z");
         },
         {"abcd", "eZ h", "i  l"},
         3,
         2},
        {"cursor moves outside the window are ignored",
         [](TextScreen& s) {
             s.setWindow(1, 1, 10, 5);
             s.moveCursor(3, 2);
             // This move and the three after it each miss the window by one, on the right, left,
             // bottom and top in turn. The cursor must stay at 3,2 and not be pulled to the
             // nearest edge.
             s.moveCursor(11, 1);
             s.moveCursor(0, 1);
             s.moveCursor(1, 6);
             s.moveCursor(1, 0);
         },
         {},
         3,
         2},
        {"moves are relative to the window",
         [](TextScreen& s) {
             s.setWindow(5, 5, 10, 6);
             // Window position 5,2 is screen column 5 + 5 - 1 = 9 and row 5 + 2 - 1 = 6; the Q
             // moves the cursor on to column 10.
             s.moveCursor(5, 2);
             w(s, "Q");
         },
         {"", "", "", "", "", "        Q"},
         10,
         6},
        {"reversed or out-of-range windows are ignored",
         [](TextScreen& s) {
             s.setWindow(3, 3, 8, 8);
             s.moveCursor(2, 2);
             // From here each call breaks one bound: left past right, top past bottom, then left
             // 0, right 81, top 0 and bottom 26. An accepted window would move the cursor to its
             // corner, so a cursor still at 4,4 shows that all were ignored.
             s.setWindow(5, 5, 4, 6);
             s.setWindow(5, 6, 6, 5);
             s.setWindow(0, 1, 10, 10);
             s.setWindow(1, 1, 81, 10);
             s.setWindow(1, 0, 10, 10);
             s.setWindow(1, 1, 10, 26);
         },
         {},
         4,
         4},
        {"a lead byte split across writes is one character",
         [](TextScreen& s) {
             s.write(std::string("\x82"));
             // The literal is split because a hex escape takes every hex digit that follows, and
             // the b would become part of it.
             s.write(
                 std::string("\xA0"
                             "b"));
         },
         {"あb"},
         4,
         1},
        {"a lead byte without a trail byte keeps its column",
         [](TextScreen& s) { s.write(std::string("\x82 x")); },
         {"\xEF\xBF\xBD x"},
         4,
         1},
        {"writing over half of a double-byte character blanks the other half",
         [](TextScreen& s) {
             w(s, "あいう");
             // Column 2 is the second half of あ, so its first half in column 1 must turn blank.
             // The y in column 5 replaces the first half of う and blanks column 6 in the same way.
             s.moveCursor(2, 1);
             w(s, "x");
             s.moveCursor(5, 1);
             w(s, "y");
         },
         {" xいy"},
         6,
         1},
        {"integers in decimal",
         [](TextScreen& s) {
             s.writeInt(0);
             s.write(' ');
             // The smallest 64-bit value, written as a subtraction because 9223372036854775808
             // without its sign does not fit a long long. Its 20 characters after "0 " leave the
             // cursor in column 23.
             s.writeInt(-9223372036854775807LL - 1);
         },
         {"0 -9223372036854775808"},
         23,
         1},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextScreen s;
        c.run(s);
        // Only the listed rows are compared; a case with no rows checks just the cursor.
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            // Expected rows are written as UTF-8; U+FFFD stands for a byte that
            // has no character of its own.
            std::string expected;
            const std::string& row = c.rows[i];
            for (std::size_t p = 0; p < row.size();) {
                // The marker is three bytes long in UTF-8 and stands for the single byte 0x82, the
                // lone lead byte that the cases write.
                if (row.compare(p, 3, "\xEF\xBF\xBD") == 0) {
                    expected += '\x82';
                    p += 3;
                } else {
                    // Converts the stretch up to the next marker in one go. Without a further
                    // marker q is npos, substr stops at the end of the row, and p is set to the
                    // row's size to end the loop.
                    const std::size_t q = row.find("\xEF\xBF\xBD", p);
                    expected += cp932::fromUtf8(row.substr(p, q - p));
                    p = q == std::string::npos ? row.size() : q;
                }
            }
            const int y = c.firstRow + static_cast<int>(i);
            EXPECT_EQ(rowBytes(s, y), expected) << "row " << y;
        }
        EXPECT_EQ(s.cursorColumn(), c.cursorColumn);
        EXPECT_EQ(s.cursorRow(), c.cursorRow);
    }
}

TEST(TextScreen, FullWidthScrollKeepsRowsInOrder) {
    TextScreen s;
    // Thirty line ends on 25 rows scroll six times, so row y shows the number y + 6 and the last
    // row is empty.
    for (int i = 1; i <= 30; ++i) {
        s.writeInt(i);
        s.newLine();
    }
    // 30 lines and a final line end: rows show 7..30 and an empty last row.
    for (int y = 1; y <= 24; ++y) EXPECT_EQ(rowBytes(s, y), std::to_string(y + 6));
    EXPECT_EQ(rowBytes(s, 25), "");
    EXPECT_EQ(s.cursorRow(), 25);
}

TEST(TextScreen, CellsTakeTheCurrentAttribute) {
    TextScreen s;
    s.setTextColor(2);
    s.setReverse(true);
    s.setWindow(2, 2, 3, 3);
    s.clearWindow();
    EXPECT_EQ(s.cell(2, 2).color, 2);
    EXPECT_TRUE(s.cell(3, 3).reverse);
    // Cells outside the window keep the attributes of a new screen, colour 15 and not reversed.
    EXPECT_EQ(s.cell(4, 2).color, 15);
    EXPECT_FALSE(s.cell(1, 2).reverse);

    s.setReverse(false);
    s.setTextColor(5);
    s.write("ab");  // fills row 2 of the window, the cursor goes to its row 3
    EXPECT_EQ(s.cell(2, 2), (TextCell{'a', 5, false, TextCell::Half::single}));
    s.setTextColor(9);
    s.write("cd");  // the bottom row scrolls; the new row is blank in colour 9
    // The d fills the last column of the bottom row, which scrolls at once; the c written to row 3
    // is therefore read from row 2.
    EXPECT_EQ(s.cell(2, 2).byte, 'c');
    EXPECT_EQ(s.cell(2, 3), (TextCell{' ', 9, false, TextCell::Half::single}));

    s.setTextColor(16);  // out of range: ignored
    s.setTextColor(-1);
    EXPECT_EQ(s.textColor(), 9);
}

TEST(TextScreen, DoubleByteCellsAreMarkedByHalf) {
    TextScreen s;
    s.write(cp932::fromUtf8("aあ"));
    EXPECT_EQ(s.cell(1, 1).half, TextCell::Half::single);
    // The two halves are cells of their own, each with its own byte and the same attribute.
    EXPECT_EQ(s.cell(2, 1), (TextCell{0x82, 15, false, TextCell::Half::lead}));
    EXPECT_EQ(s.cell(3, 1), (TextCell{0xA0, 15, false, TextCell::Half::trail}));
}

TEST(TextScreen, WindowEdgeCuttingACharacterBlanksItWhenTheWindowChanges) {
    TextScreen s;
    s.write(cp932::fromUtf8("aあい"));  // あ in columns 2-3, い in 4-5
    s.setWindow(3, 1, 4, 2);            // cuts both characters
    s.clearWindow();
    // Columns 2 and 5 lie outside the window, but the halves left there have lost their partners
    // and must be blank single cells too.
    for (int x = 1; x <= 5; ++x) EXPECT_EQ(s.cell(x, 1).half, TextCell::Half::single) << x;
    EXPECT_EQ(rowBytes(s, 1), "a");
}

TEST(TextScreen, ScreenModeDecidesTheRowsAvailable) {
    TextScreen s;
    EXPECT_EQ(s.linesAvailable(), 25);
    s.setScreenMode(ScreenMode::dos);
    EXPECT_TRUE(s.functionRowShown());
    EXPECT_EQ(s.linesAvailable(), 24);
    EXPECT_EQ(s.windowBottom(), 24);  // the whole-screen window gives up row 25
    // Asking for row 25 while the function row is shown does not win it back; the bottom stays at
    // 24.
    s.setWindow(1, 1, 80, 25);
    EXPECT_EQ(s.windowBottom(), 24);
    s.setWindow(1, 10, 80, 24);
    EXPECT_EQ(s.windowTop(), 10);

    const int others[] = {ScreenMode::lines20, ScreenMode::lines31,
                          ScreenMode::lines20 | ScreenMode::functionRowShown,
                          ScreenMode::lines31 | ScreenMode::functionRowShown, 0};
    // A mode that is refused must leave the one before it in force, here dos.
    for (const int other : others) {  // 20 or 31 lines cannot be shown
        s.setScreenMode(other);
        EXPECT_EQ(s.screenMode(), ScreenMode::dos) << other;
    }
    s.setScreenMode(ScreenMode::editing);
    EXPECT_FALSE(s.functionRowShown());
    // Row 25 is available again in this mode, and the window is set anew to take it in.
    s.setWindow(1, 1, 80, 25);
    EXPECT_EQ(s.windowBottom(), 25);
}

TEST(TextScreen, ScreenModeMovesACursorOnTheFunctionRow) {
    TextScreen s;
    s.setWindow(1, 20, 80, 25);
    // Row 6 of a window that starts at row 20 is screen row 25, the one the function row takes
    // over. The cursor has to go up to 24 and keep its column.
    s.moveCursor(4, 6);
    s.setScreenMode(ScreenMode::dos);
    EXPECT_EQ(s.cursorRow(), 24);
    EXPECT_EQ(s.cursorColumn(), 4);
}

TEST(TextScreen, VisibleChangesAdvanceTheGeneration) {
    const std::function<void(TextScreen&)> changes[] = {
        [](TextScreen& s) { s.write("x"); },
        [](TextScreen& s) { s.moveCursor(5, 5); },
        [](TextScreen& s) { s.showCursor(false); },
        [](TextScreen& s) { s.clearWindow(); },
        [](TextScreen& s) { s.setScreenMode(ScreenMode::dos); },
    };
    for (const auto& change : changes) {
        // A new screen for each change, so that each must advance the generation by itself.
        // Clearing counts even here, where the screen is already blank.
        TextScreen s;
        const auto before = s.generation();
        change(s);
        EXPECT_NE(s.generation(), before);
    }
}

// Any sequence of operations keeps the cursor in the window and every
// double-byte character whole: a lead half always followed by its trail half.
TEST(TextScreen, RandomOperationsKeepCharactersWholeAndTheCursorInside) {
    // The seed is fixed, so with the same standard library a failing step comes back at the same
    // number.
    std::mt19937 rng(12345);
    const auto pick = [&](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(rng);
    };
    // Holds the bytes of あ and 表 as separate entries, so random text makes whole characters as
    // well as lead bytes with a wrong successor and trail bytes alone.
    const char alphabet[] = {'a', 'b', ' ', '\n', '\r', '\x82', '\xA0', '\x95', '\x5C', '\xB1'};
    TextScreen s;
    for (int step = 0; step < 20000; ++step) {
        // Five of the ten values fall to the default, so about half of the steps write text.
        switch (pick(0, 9)) {
            case 0:
                // The ranges reach one past the screen on each side and may come out reversed, so
                // refused windows are part of the mix.
                s.setWindow(pick(0, 81), pick(0, 26), pick(0, 81), pick(0, 26));
                break;
            case 1:
                s.moveCursor(pick(0, 81), pick(0, 26));
                break;
            case 2:
                s.setLineWrap(pick(0, 1) == 1);
                break;
            case 3:
                s.clearWindow();
                break;
            case 4:
                s.setScreenMode(pick(0, 1) == 1 ? ScreenMode::dos : ScreenMode::editing);
                break;
            default: {
                std::string text;
                // Up to 100 bytes, more than a row of 80 holds, so one write can cross an edge or
                // scroll.
                for (int n = pick(1, 100); n > 0; --n) text.push_back(alphabet[pick(0, 9)]);
                s.write(text);
            }
        }
        ASSERT_GE(s.cursorColumn(), s.windowLeft());
        ASSERT_LE(s.cursorColumn(), s.windowRight());
        ASSERT_GE(s.cursorRow(), s.windowTop());
        ASSERT_LE(s.cursorRow(), s.windowBottom());
        ASSERT_LE(s.windowBottom(), s.linesAvailable());
        // The whole screen is checked and not just the window, since a window edge can cut a
        // character whose other half lies outside.
        for (int y = 1; y <= TextScreen::rows; ++y) {
            for (int x = 1; x <= TextScreen::columns; ++x) {
                const TextCell::Half h = s.cell(x, y).half;
                // The test of x comes first, so no cell beyond column 80 is read; a lead half in
                // the last column fails, as it has no room for its trail.
                const bool leadOk = h != TextCell::Half::lead ||
                                    (x < 80 && s.cell(x + 1, y).half == TextCell::Half::trail);
                const bool trailOk = h != TextCell::Half::trail ||
                                     (x > 1 && s.cell(x - 1, y).half == TextCell::Half::lead);
                ASSERT_TRUE(leadOk && trailOk) << "step " << step << " cell " << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace quillon
