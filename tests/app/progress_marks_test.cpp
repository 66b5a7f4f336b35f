// Runs of progress marks leave the console exactly as writing every mark one by one does.
#include "app/progress_marks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "platform/charset/cp932.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace quillon::testing {
namespace {

// Cells are counted from 1, as the loops show. A differing cell makes ASSERT_EQ return from this
// helper only, so the cursor checks are skipped but the calling test goes on with its next case.
void expectSameScreen(const ConsolePort& a, const ConsolePort& b) {
    for (int y = 1; y <= TextScreen::rows; ++y) {
        for (int x = 1; x <= TextScreen::columns; ++x) {
            ASSERT_EQ(a.screen().cell(x, y), b.screen().cell(x, y)) << "cell " << x << "," << y;
        }
    }
    EXPECT_EQ(a.screen().cursorColumn(), b.screen().cursorColumn());
    EXPECT_EQ(a.screen().cursorRow(), b.screen().cursorRow());
}

// Prepares two fresh consoles alike, then gives one n separate writes and the other a single
// counted mark. Six windows, three texts and ten counts make 180 pairs.
TEST(ProgressMarks, ALongRunShowsWhatEveryMarkWouldShow) {
    struct Window {
        int x1, y1, x2, y2;
        bool wrap;
    };
    const std::vector<Window> windows = {
        {1, 1, 80, 25, true},  {1, 1, 80, 25, false},  {5, 3, 20, 6, true},
        {1, 25, 80, 25, true}, {10, 10, 10, 12, true}, {3, 2, 9, 4, false},
    };
    // The counts lie around row ends of an 80-column window: 79, 80 and 81 around the first, 2080
    // and 2160 at the 26th and 27th, past the 2000 cells of 80 by 25.
    const std::vector<std::uint64_t> counts = {1, 79, 80, 81, 2079, 2080, 2160, 2161, 5000, 123457};
    // What stands on the screen before: text, a colour, a double-byte
    // character, and a lead byte still waiting for its partner.
    const std::vector<std::string> before = {"", cp932::fromUtf8("IN.CNFを読み込み中"),
                                             std::string("ab\x88")};
    for (const Window& w : windows) {
        for (const std::string& text : before) {
            for (std::uint64_t n : counts) {
                SCOPED_TRACE(std::to_string(w.x1) + "," + std::to_string(w.y1) + " wrap " +
                             std::to_string(w.wrap) + " n " + std::to_string(n));
                RunControl r1, r2;
                ConsolePort one(r1), run(r2);
                for (ConsolePort* c : {&one, &run}) {
                    // Written before the window is set, so old characters can lie inside and
                    // outside it when the marks come.
                    c->write(std::string(300, '#'));
                    c->setWindow(w.x1, w.y1, w.x2, w.y2);
                    c->setLineWrap(w.wrap);
                    c->setTextColor(3);
                    c->write(text);
                    c->setTextColor(6);
                }
                for (std::uint64_t i = 0; i < n; ++i) one.write(',');
                ProgressMarks marks(run);
                marks.mark(',', n);
                // The comparison needs the flush first, since marks may still be held back.
                marks.flush();
                expectSameScreen(one, run);
            }
        }
    }
}

// No flush is called between the kinds of output, yet their order must hold, also where the mark
// changes from comma to dot.
TEST(ProgressMarks, OtherOutputEndsARun) {
    RunControl r;
    ConsolePort console(r);
    ProgressMarks marks(console);
    marks.mark('.');
    marks.mark('.', 2);
    marks.text("x");
    marks.mark(',', 3);
    marks.mark('.');
    marks.number(12);
    marks.mark('.');
    marks.flush();
    EXPECT_EQ(screenRows(console.screen())[0], "...x,,,.12.");
    // Only marks count: 1 + 2 + 3 + 1 + 1 = 8, without the "x" and the "12".
    EXPECT_EQ(marks.total(), 8u);
}

}  // namespace
}  // namespace quillon::testing
