// The answer to a question: only Y and y are yes; no answer (the run ended) is no.
#include "platform/machine/answer.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Answer, OnlyYAndSmallYAreYes) {
    struct Case {
        Answer answer;
        bool yes;
    };
    const Case cases[] = {
        {'Y', true}, {'y', true},   {'N', false}, {'n', false}, {27, false},
        {0, false},  {0x83, false}, {' ', false}, {'Z', false}, {std::nullopt, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isYes(c.answer), c.yes) << (c.answer ? int(*c.answer) : -1);
    }
}

}  // namespace
}  // namespace quillon
