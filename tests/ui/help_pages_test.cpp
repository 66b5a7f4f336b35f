// The help mode driven by keys, and the pages as drawn.
#include "ui/help_pages.h"

#include "platform/catalog/catalog.h"
#include "ui_test_support.h"

namespace quillon::test {
namespace {

struct Help : ::testing::Test {
    SmallSet s{plainCels(5)};
    Console con;
    Screen screen{con.port, s.set, s.state, testMainBar()};
    HelpPages help{con.port};
    Help() { s.cursorAt(0, 2); }

    // The editing screen as the help mode must leave it, drawn on a fresh
    // screen in the order of a return from help.
    std::string editingScreen() {
        Console fresh;
        Screen other(fresh.port, s.set, s.state, testMainBar());
        fresh.port.setLineWrap(false);
        other.bar.drawMain();
        other.prompt.clear();
        other.status.draw();
        other.separators.draw();
        other.list.drawColumn(s.state.otherColumn);
        other.list.drawColumn(s.state.activeColumn);
        return fresh.dump();
    }
    // Row y (1-25) of the screen at wait number i.
    std::string rowAtWait(std::size_t i, int y) const { return con.input.rowAtWait(i, y); }
    std::string selectPrompt() const { return cp932::toUtf8(HelpPages::selectPrompt(Catalog())); }
    // The label row of the help menu as shown.
    static std::string helpBar() {
        Console fresh;
        EditorState st;
        FunctionKeyBar(fresh.port, st, testMainBar()).draw(HelpPages::bar());
        return fresh.shownRow(25);
    }
    void run(std::string_view keys) {
        con.input.add(keys);
        drawEditingScreen(con.port, screen);
        help.run(screen);
        EXPECT_EQ(con.input.keysLeft(), 0u);
        EXPECT_FALSE(con.run.ended());
    }
};

// ESC at the selection prompt leaves at once, before any page; the editing
// screen is rebuilt (cursor row, both columns, panel, main bar, empty prompt).
TEST_F(Help, EscapeAtOnceRebuildsTheEditingScreen) {
    s.state.setActiveColumn(1);
    run("<ESC>");
    ASSERT_EQ(con.input.waits.size(), 1u);
    EXPECT_EQ(rowAtWait(0, 24), selectPrompt());
    EXPECT_EQ(rowAtWait(0, 25), helpBar());
    for (int y = 1; y <= 23; ++y)
        EXPECT_EQ(rowAtWait(0, y), "") << "help screen cleared, row " << y;
    EXPECT_EQ(con.dump(), editingScreen());
}

// A plain key and a special key other than F1-F10 are ignored: the prompt
// comes again and no page is drawn.
TEST_F(Help, OtherKeysAreIgnored) {
    run("a<S-F1><HELP><RET><ESC>");
    ASSERT_EQ(con.input.waits.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rowAtWait(i, 24), selectPrompt());
        EXPECT_EQ(rowAtWait(i, 1), "");
    }
}

// A page and its closing prompt; the key that closes the prompt is not a
// choice, even F2, whose code byte is then read and ignored; the page
// stays until replaced; choosing the page on screen draws it again.
TEST_F(Help, PagesChosenAndClosed) {
    run("<F1><F2><F3>x<F3>y<ESC>");
    // Waits: select, closing(1), select, closing(3), select, closing(3), select.
    ASSERT_EQ(con.input.waits.size(), 7u);
    const std::string closing1 =
        cp932::toUtf8(HelpPages::closingPrompt(Catalog(), 1)) + " [push any key]";
    const std::string closing3 =
        cp932::toUtf8(HelpPages::closingPrompt(Catalog(), 3)) + " [push any key]";
    const std::string page1 = cp932::toUtf8(HelpPages::lines(Catalog(), 1)[0]);
    const std::string page3 = cp932::toUtf8(HelpPages::lines(Catalog(), 3)[0]);
    EXPECT_EQ(rowAtWait(1, 24), closing1);
    EXPECT_EQ(rowAtWait(1, 1), page1);
    EXPECT_EQ(rowAtWait(2, 24), selectPrompt()) << "F2 only answered the closing prompt";
    EXPECT_EQ(rowAtWait(2, 1), page1) << "the page stays after its prompt";
    EXPECT_EQ(rowAtWait(3, 24), closing3);
    EXPECT_EQ(rowAtWait(3, 1), page3);
    EXPECT_EQ(rowAtWait(5, 24), closing3);
    EXPECT_EQ(con.input.waits[5], con.input.waits[3]) << "the same page drawn again";
    EXPECT_EQ(rowAtWait(5, 25), helpBar());
    EXPECT_EQ(con.dump(), editingScreen());
}

// The longest page fills rows 1-22 exactly; row 23 stays blank, nothing scrolls.
TEST_F(Help, LongestPageAsShown) {
    run("<F3><ESC><ESC>");
    ASSERT_EQ(con.input.waits.size(), 3u);
    expectGolden("tests/ui/golden/help_page3.txt", con.input.waits[1]);
}

// show() with a number out of range only clears the help window.
TEST_F(Help, ShowOutOfRangeClearsOnly) {
    drawEditingScreen(con.port, screen);
    const std::string bar = con.shownRow(25);
    for (int page : {0, 11}) {
        help.show(1);
        help.show(page);
        for (int y = 1; y <= 23; ++y)
            EXPECT_EQ(con.text(y), std::string(80, ' ')) << page << " " << y;
        EXPECT_EQ(con.shownRow(25), bar);
    }
}

// When the run ends while the mode waits, it returns at once and leaves the screen.
TEST_F(Help, EndOfRunLeavesAtOnce) {
    con.input.add("<F5>");
    drawEditingScreen(con.port, screen);
    help.run(screen);
    EXPECT_TRUE(con.run.ended());
    EXPECT_EQ(con.input.waits.size(), 2u);
    EXPECT_EQ(con.dump(), con.input.waits.back());
}

}  // namespace
}  // namespace quillon::test
