// The set files' report on the console: marks before messages, questions answered by whole keys.
#include "app/console_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app_test_support.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace quillon::testing {
namespace {

TEST(ConsoleReport, MarksStandBeforeTheTextThatFollowsThem) {
    RunControl run;
    ConsolePort console(run);
    ConsoleReport report(console);
    report.mark('.', 3);
    report.mark('.', 0);
    report.line("x");
    report.mark(',', 2);
    report.line("");
    report.mark('.', 1);
    EXPECT_EQ(screenRows(console.screen())[2], "") << "a mark waits for what follows it";
    report.flush();
    const std::vector<std::string> rows = screenRows(console.screen());
    EXPECT_EQ(rows[0], "...x");
    EXPECT_EQ(rows[1], ",,");
    EXPECT_EQ(rows[2], ".");
    EXPECT_EQ(console.screen().cursorRow(), 3);
    EXPECT_EQ(console.screen().cursorColumn(), 2);
}

// The answer is the key's first byte; the key is taken whole, so nothing of
// it is left for the next read. The question's line is not ended.
TEST(ConsoleReport, AQuestionTakesOneWholeKey) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::uint8_t answer;
    };
    const std::vector<Case> cases = {
        {"a letter", {Key::byte('Y')}, 'Y'},
        {"a special key", {Key::special(0x62)}, 0},
        {"a double-byte character", {Key::byte(0x83), Key::byte(0x41)}, 0x83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunControl run;
        ConsolePort console(run);
        ConsoleReport report(console);
        for (const Key& k : c.keys) console.keyboard().push(k);
        report.mark('.', 2);
        const Answer answer = report.ask("Q?");
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.answer);
        EXPECT_FALSE(console.keyboard().hasKey());
        EXPECT_FALSE(run.ended());
        EXPECT_EQ(screenRows(console.screen())[0], "..Q?");
        EXPECT_EQ(console.screen().cursorColumn(), 5);
    }
}

TEST(ConsoleReport, AQuestionTheRunEndsAtHasNoAnswer) {
    RunControl run;
    ConsolePort console(run);
    ConsoleReport report(console);
    EXPECT_EQ(report.ask("Q?"), std::nullopt);  // no key will come
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(screenRows(console.screen())[0], "Q?");
}

}  // namespace
}  // namespace quillon::testing
