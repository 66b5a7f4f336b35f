// The screen dump: text rows as they show, attribute letters, the cursor line.
#include "platform/picture/screen_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/charset/cp932.h"
#include "platform/machine/text_screen.h"
#include "support/screen_rows.h"

namespace quillon {
namespace {

using test::dumpLines;

TEST(ScreenDump, RowsAttributesAndCursor) {
    TextScreen s;
    s.write(
        cp932::fromUtf8("  ｾｰﾌﾞ 表示　"));  // leading blanks kept, trailing ASCII blanks stripped
    s.moveCursor(1, 2);
    s.setTextColor(2);
    s.setReverse(true);
    s.write(cp932::fromUtf8("Aあ"));
    s.setReverse(false);
    s.write(std::string("\x82 "));  // a lone lead byte shows as one replacement cell
    s.moveCursor(80, 3);
    s.setTextColor(0);
    s.write(cp932::fromUtf8("い"));  // goes to row 4 and is one character filling two cells
    s.moveCursor(10, 25);
    s.write("\x07");
    s.moveCursor(7, 12);
    s.showCursor(false);

    const std::string dump = screenDumpText(s);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(dump.back(), '\n');
    const auto l = dumpLines(dump);
    ASSERT_EQ(l.size(), 52u);
    EXPECT_EQ(l[0], "  ｾｰﾌﾞ 表示　");
    EXPECT_EQ(l[1], "Aあ\xEF\xBF\xBD");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3], "い");
    EXPECT_EQ(l[24], "         \xEF\xBF\xBD");  // a control byte has no glyph of its own
    EXPECT_EQ(l[25], "--");
    EXPECT_EQ(l[26], std::string(80, 'p'));
    EXPECT_EQ(l[27], "CCCcc" + std::string(75, 'p'));
    EXPECT_EQ(l[29], "aa" + std::string(78, 'p'));
    EXPECT_EQ(l[51], "7 12 hidden");
}

TEST(ScreenDump, CursorLineUsesScreenCoordinates) {
    TextScreen s;
    s.setWindow(10, 5, 20, 8);
    s.moveCursor(3, 2);
    const auto l = dumpLines(screenDumpText(s));
    ASSERT_EQ(l.size(), 52u);
    EXPECT_EQ(l[51], "12 6 shown");
}

}  // namespace
}  // namespace quillon
