// The set-line parser's results read directly: the palette group and the positions of one line.
#include <optional>

#include "kiss/set_line_parser.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

using Views = std::vector<std::string_view>;

struct SetResultCase {
    const char* what;
    std::string line;
    int start;  // 2: a '$' line, 1: a continuation line
    std::uint32_t firstObject;
    std::optional<std::string_view> group;  // a '$' line's only
    Views positions;
};

std::vector<SetResultCase> setResultCases() {
    return {
        {"group and positions", "$0 120,80 -3,-40 *", 2, 0, "0", {"120,80", "-3,-40", "*"}},
        // The group is every digit after '$' (the set keeps two of them).
        {"long group", "$123 1,1", 2, 0, "123", {"1,1"}},
        {"empty group", "$ 1,1", 2, 0, "", {"1,1"}},
        {"group alone", "$0", 2, 0, "0", {}},
        {"'$' alone", "$", 2, 0, "", {}},
        {"group glued to a position", "$01,1 2,2", 2, 0, "01", {",1", "2,2"}},
        {"TABs and double blanks", "$0\t1,1  2,2\t3,3", 2, 0, "0", {"1,1", "2,2", "3,3"}},
        {"';' ends the list", "$0 1,1;c 3,3", 2, 0, "0", {"1,1"}},
        {"a token of other bytes ends the list", "$0 1,1 ab 3,3", 2, 0, "0", {"1,1"}},
        {"'+' is no byte of a position", "$0 1,1 +2,2 3,3", 2, 0, "0", {"1,1"}},
        // A token of position bytes that is no position is kept as it
        // stands, and the positions after it with it.
        {"a lone number is kept", "$0 1,1 5", 2, 0, "0", {"1,1", "5"}},
        {"the odd tokens of old files",
         "$0 5,5 ,, 286, 1,1",
         2,
         0,
         "0",
         {"5,5", ",,", "286,", "1,1"}},
        {"'-' alone, three numbers", "$0 -,5 1,2,3 1,1", 2, 0, "0", {"-,5", "1,2,3", "1,1"}},
        {"continuation line opened by an odd token",
         " 286, 2,2",
         1,
         3,
         std::nullopt,
         {"286,", "2,2"}},
        {"continuation line has no group", " 7,7 8,8 ", 1, 5, std::nullopt, {"7,7", "8,8"}},
        {"continuation line with a comment", "\t9,9 ;10,10", 1, 126, std::nullopt, {"9,9"}},
        {"empty continuation line", "", 1, 0, std::nullopt, {}},
        // Positions stop at the last object a cel can name (65535).
        {"the last object's position", " 1,1 2,2 3,3", 1, 65534, std::nullopt, {"1,1", "2,2"}},
        {"past the last object", "$4 1,1", 2, 65536, "4", {}},
    };
}

TEST(SetLineResult, GivesTheGroupAndThePositionsOfTheLine) {
    for (const SetResultCase& c : setResultCases()) {
        SCOPED_TRACE(c.what);
        const set_line::Result r = set_line::parse(c.line, c.start, c.firstObject);
        EXPECT_EQ(r.group, c.group);
        EXPECT_EQ(r.positions, c.positions);
    }
}

// Far more positions than the 128 objects of the old sets are all given.
TEST(SetLineResult, GivesEveryPositionOfALongLine) {
    std::string line = "$0";
    for (int i = 0; i < 300; ++i) line += " " + std::to_string(i) + ",1";
    const set_line::Result r = set_line::parse(line, 2, 0);
    ASSERT_EQ(r.positions.size(), 300u);
    EXPECT_EQ(r.positions.front(), "0,1");
    EXPECT_EQ(r.positions.back(), "299,1");
}

}  // namespace
}  // namespace quillon::test
