// '$' lines and continuation lines through the set-line parser: palette group, positions, state.
#include "kiss/cnf_reader.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

struct SetLineCase {
    const char* what;
    std::string line;
    int start;
    std::int16_t setIndex;
    std::uint16_t objectIndexBefore;
    std::string group;                                   // palette group of the set afterwards
    std::vector<std::pair<int, std::string>> positions;  // object, text (others stay "*")
    std::uint16_t objectIndexAfter;
    bool inSetBlockAfter;
};

// Every object from `from` to `to` - 1 with the same text.
std::vector<std::pair<int, std::string>> fill(std::vector<std::pair<int, std::string>> first,
                                              int from, const std::string& text, int to) {
    for (int o = from; o < to; ++o) first.emplace_back(o, text);
    return first;
}

std::string tokens(int n, const std::string& token) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " " + token;
    return s;
}

std::vector<SetLineCase> setLineCases() {
    return {
        {"group and three positions",
         "$0 120,80 300,150 *",
         2,
         0,
         0,
         "0",
         {{0, "120,80"}, {1, "300,150"}, {2, "*"}},
         3,
         true},
        {"two-digit group", "$12 5,5 6,6", 2, 3, 0, "12", {{0, "5,5"}, {1, "6,6"}}, 2, true},
        {"group cut to 2", "$123 1,1", 2, 0, 0, "12", {{0, "1,1"}}, 1, true},
        {"empty group", "$ 1,1", 2, 0, 0, "", {{0, "1,1"}}, 1, true},
        {"group alone", "$0", 2, 0, 0, "0", {}, 0, true},
        {"TAB before the list", "$0\t1,1 2,2", 2, 0, 0, "0", {{0, "1,1"}, {1, "2,2"}}, 2, true},
        {"double blanks", "$0 1,1  2,2", 2, 0, 0, "0", {{0, "1,1"}, {1, "2,2"}}, 2, true},
        {"lone last digit kept as it stands",
         "$0 1,1 5",
         2,
         0,
         0,
         "0",
         {{0, "1,1"}, {1, "5"}},
         2,
         true},
        {"lone last '*' stored", "$0 1,1 *", 2, 0, 0, "0", {{0, "1,1"}, {1, "*"}}, 2, true},
        {"positions held whole",
         "$0 12345,67890 1342,408 *",
         2,
         0,
         0,
         "0",
         {{0, "12345,67890"}, {1, "1342,408"}, {2, "*"}},
         3,
         true},
        {"minus signs",
         "$0 -12,5 3,-40 -1,-1",
         2,
         0,
         0,
         "0",
         {{0, "-12,5"}, {1, "3,-40"}, {2, "-1,-1"}},
         3,
         true},
        {"TAB between tokens", "$0 1,1\t2,2", 2, 0, 0, "0", {{0, "1,1"}, {1, "2,2"}}, 2, true},
        {"';' ends the list", "$0 1,1;c 3,3", 2, 0, 0, "0", {{0, "1,1"}}, 1, true},
        {"';' after a blank", "$0 1,1 ; 3,3", 2, 0, 0, "0", {{0, "1,1"}}, 1, true},
        {"a token that is no position ends the list",
         "$0 1,1 ab 3,3",
         2,
         0,
         0,
         "0",
         {{0, "1,1"}},
         1,
         true},
        {"a letter alone", "$0 ab", 2, 0, 0, "0", {}, 0, true},
        {"'-,5' kept as it stands, '+' ends the list",
         "$0 -,5 +1,1",
         2,
         0,
         0,
         "0",
         {{0, "-,5"}},
         1,
         true},
        {"continuation line", " 7,7 8,8 ", 1, 0, 5, "0", {{5, "7,7"}, {6, "8,8"}}, 7, true},
        {"continuation from a later object", " 9,9", 1, 4, 126, "0", {{126, "9,9"}}, 127, true},
        {"more than 128 tokens", "$0" + tokens(130, "3,3"), 2, 0, 0, "0", fill({}, 0, "3,3", 130),
         130, true},
        {"objects past 127 go on",
         " 4,4 5,5",
         1,
         0,
         127,
         "0",
         {{127, "4,4"}, {128, "5,5"}},
         129,
         true},
        {"eleventh '$' line stores nothing", "$7 1,1 2,2", 2, 10, 0, "0", {}, 2, true},
    };
}

TEST(SetLineParser, StoresGroupAndPositionsAndCarriesTheState) {
    for (const SetLineCase& c : setLineCases()) {
        SCOPED_TRACE(c.what);
        KissRig rig;
        CnfReader reader(rig.set, rig.report, rig.files);
        CnfLineState state;
        state.setIndex = c.setIndex;
        state.objectIndex = c.objectIndexBefore;
        reader.parseSetLine(c.line, c.start, state);
        EXPECT_EQ(state.objectIndex, c.objectIndexAfter);
        EXPECT_EQ(state.inSetBlock, c.inSetBlockAfter);
        const int s = std::min<int>(c.setIndex, 9);
        EXPECT_EQ(rig.set.paletteGroups[s].str(), c.setIndex < 10 ? c.group : "0");
        for (int other = 0; other < 10; ++other) {
            if (other != c.setIndex) {
                EXPECT_EQ(rig.set.paletteGroups[other], "0") << other;
            }
        }
        const int rows = std::max(PositionTable::objects, rig.set.positions.rows());
        std::vector<std::string> expected(static_cast<std::size_t>(rows) * 10, "*");
        if (c.setIndex < 10) {
            for (const auto& [o, text] : c.positions) {
                ASSERT_LT(o, rows);
                expected[o * 10 + c.setIndex] = text;
            }
        }
        for (int o = 0; o < rows; ++o) {
            for (int set = 0; set < 10; ++set) {
                EXPECT_EQ(rig.set.positions.at(o, set).str(), expected[o * 10 + set])
                    << "object " << o << " set " << set;
            }
        }
        EXPECT_EQ(rig.report.text(), "") << "set lines never write a message";
    }
}

}  // namespace
}  // namespace quillon::test
