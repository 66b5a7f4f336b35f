// The front end is chosen from the platform's words and what the machine offers.
#include "app/front_end_choice.h"

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "platform/front_ends/platform_options.h"

namespace quillon {
namespace {

using Words = std::vector<std::string>;

struct ChoiceCase {
    const char* what;
    Words words;
    // What the machine offers: standard input is a terminal, a display is present, SDL2 can be
    // used.
    bool stdinTty, display, sdl;
    FrontEndKind expected;
};

// Cases print as their description.
using test::PrintTo;

class FrontEndChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FrontEndChoice, FollowsThePrecedence) {
    const ChoiceCase& c = GetParam();
    // The words go through the real splitter, so the table also covers how the platform's options
    // are recognised.
    const SplitCommandLine s = splitCommandLine(c.words);
    // Without this, a misspelt option in the table could be judged on options that were never set.
    ASSERT_TRUE(s.error.empty());
    EXPECT_EQ(chooseFrontEnd(s.options, {c.stdinTty, c.display, c.sdl}), c.expected) << c.what;
}

const auto H = FrontEndKind::headless, W = FrontEndKind::window, T = FrontEndKind::terminal;

// The order of precedence is a key script, then an explicit front end, then piped input, then the
// display. With --terminal, piped input therefore does not lead to headless. An explicit window
// needs SDL2 but no display; without SDL2 it becomes the terminal.
INSTANTIATE_TEST_SUITE_P(
    Table, FrontEndChoice,
    ::testing::Values(
        ChoiceCase{
            "a key script wins over everything", {"--keys=k", "--window"}, true, true, true, H},
        ChoiceCase{"piped input is a key script", {}, false, true, true, H},
        ChoiceCase{"explicit terminal with piped input", {"--terminal"}, false, true, true, T},
        ChoiceCase{"explicit window", {"--window"}, true, false, true, W},
        ChoiceCase{"window without SDL2 falls back", {"--window"}, true, true, false, T},
        ChoiceCase{"display and SDL2", {}, true, true, true, W},
        ChoiceCase{"display without SDL2", {}, true, true, false, T},
        ChoiceCase{"no display", {}, true, false, true, T}),
    testing::caseName<ChoiceCase>);

}  // namespace
}  // namespace quillon
