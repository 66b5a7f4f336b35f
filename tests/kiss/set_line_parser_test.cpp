// '$' lines and continuation lines: the palette group and the positions the set-line parser
// gives, and what the reader stores of them in the set and carries to the next line.
#include "kiss/set_line_parser.h"

#include <optional>

#include "kiss/cnf_reader.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

using Texts = std::vector<std::string>;

struct SetLineCase {
    const char* what;
    std::string line;
    int start;                         // 2: a '$' line, 1: a continuation line
    std::int16_t setIndex;             // the set the reader fills (10: none)
    std::uint32_t firstObject;         // the object of the line's first position
    std::optional<std::string> group;  // as the parser gives it; a '$' line's only
    std::string keptGroup;             // the set's palette group afterwards (the set keeps two)
    Texts positions;                   // from the first object on
};

// `n` times the same token.
Texts repeated(int n, const std::string& token) {
    return Texts(static_cast<std::size_t>(n), token);
}

// The positions "0,1", "1,1" ... of `n` objects.
Texts numbered(int n) {
    Texts texts;
    for (int i = 0; i < n; ++i) texts.push_back(std::to_string(i) + ",1");
    return texts;
}

// A '$0' line of the given positions.
std::string setLine(const Texts& positions) {
    std::string line = "$0";
    for (const std::string& p : positions) line += " " + p;
    return line;
}

std::vector<SetLineCase> setLineCases() {
    return {
        // The group: every digit after '$'.
        {"group and three positions",
         "$0 120,80 300,150 *",
         2,
         0,
         0,
         "0",
         "0",
         {"120,80", "300,150", "*"}},
        {"two-digit group", "$12 5,5 6,6", 2, 3, 0, "12", "12", {"5,5", "6,6"}},
        {"long group cut to 2", "$123 1,1", 2, 0, 0, "123", "12", {"1,1"}},
        {"empty group", "$ 1,1", 2, 0, 0, "", "", {"1,1"}},
        {"group alone", "$0", 2, 0, 0, "0", "0", {}},
        {"'$' alone", "$", 2, 0, 0, "", "", {}},
        {"group glued to a position", "$01,1 2,2", 2, 0, 0, "01", "01", {",1", "2,2"}},
        // Blanks and TABs between the tokens.
        {"TAB before the list", "$0\t1,1 2,2", 2, 0, 0, "0", "0", {"1,1", "2,2"}},
        {"double blanks", "$0 1,1  2,2", 2, 0, 0, "0", "0", {"1,1", "2,2"}},
        {"TAB between tokens", "$0 1,1\t2,2", 2, 0, 0, "0", "0", {"1,1", "2,2"}},
        {"TABs and double blanks", "$0\t1,1  2,2\t3,3", 2, 0, 0, "0", "0", {"1,1", "2,2", "3,3"}},
        // The positions as they stand.
        {"group and positions", "$0 120,80 -3,-40 *", 2, 0, 0, "0", "0", {"120,80", "-3,-40", "*"}},
        {"positions held whole",
         "$0 12345,67890 1342,408 *",
         2,
         0,
         0,
         "0",
         "0",
         {"12345,67890", "1342,408", "*"}},
        {"minus signs", "$0 -12,5 3,-40 -1,-1", 2, 0, 0, "0", "0", {"-12,5", "3,-40", "-1,-1"}},
        {"lone last '*' stored", "$0 1,1 *", 2, 0, 0, "0", "0", {"1,1", "*"}},
        // A token of position bytes that is no position is kept as it
        // stands, and the positions after it with it.
        {"a lone number is kept", "$0 1,1 5", 2, 0, 0, "0", "0", {"1,1", "5"}},
        {"the odd tokens of old files",
         "$0 5,5 ,, 286, 1,1",
         2,
         0,
         0,
         "0",
         "0",
         {"5,5", ",,", "286,", "1,1"}},
        {"'-' alone, three numbers",
         "$0 -,5 1,2,3 1,1",
         2,
         0,
         0,
         "0",
         "0",
         {"-,5", "1,2,3", "1,1"}},
        // What ends the list.
        {"';' ends the list", "$0 1,1;c 3,3", 2, 0, 0, "0", "0", {"1,1"}},
        {"';' after a blank", "$0 1,1 ; 3,3", 2, 0, 0, "0", "0", {"1,1"}},
        {"a token of other bytes ends the list", "$0 1,1 ab 3,3", 2, 0, 0, "0", "0", {"1,1"}},
        {"a letter alone", "$0 ab", 2, 0, 0, "0", "0", {}},
        {"'+' is no byte of a position", "$0 1,1 +2,2 3,3", 2, 0, 0, "0", "0", {"1,1"}},
        {"'-,5' kept as it stands, '+' ends the list", "$0 -,5 +1,1", 2, 0, 0, "0", "0", {"-,5"}},
        // Continuation lines: no group, the positions of the objects after
        // the ones the lines before gave.
        {"continuation line", " 7,7 8,8 ", 1, 0, 5, std::nullopt, "0", {"7,7", "8,8"}},
        {"continuation from a later object", " 9,9", 1, 4, 126, std::nullopt, "0", {"9,9"}},
        {"continuation line opened by an odd token",
         " 286, 2,2",
         1,
         0,
         3,
         std::nullopt,
         "0",
         {"286,", "2,2"}},
        {"continuation line with a comment", "\t9,9 ;10,10", 1, 0, 126, std::nullopt, "0", {"9,9"}},
        {"empty continuation line", "", 1, 0, 0, std::nullopt, "0", {}},
        // Far more objects than the 128 of the old sets.
        {"more than 128 tokens", setLine(repeated(130, "3,3")), 2, 0, 0, "0", "0",
         repeated(130, "3,3")},
        {"every position of a long line", setLine(numbered(300)), 2, 0, 0, "0", "0", numbered(300)},
        {"objects past 127 go on", " 4,4 5,5", 1, 0, 127, std::nullopt, "0", {"4,4", "5,5"}},
        // Positions stop at the last object a cel can name (65535).
        {"the last object's position",
         " 1,1 2,2 3,3",
         1,
         0,
         65534,
         std::nullopt,
         "0",
         {"1,1", "2,2"}},
        {"past the last object", "$4 1,1", 2, 0, 65536, "4", "4", {}},
        // An eleventh '$' line is read the same way but stores nothing.
        {"eleventh '$' line stores nothing", "$7 1,1 2,2", 2, 10, 0, "7", "0", {"1,1", "2,2"}},
    };
}

// The position table as the case leaves it: "*" but for the positions of
// its set from its first object on.
std::vector<std::string> expectedTable(const SetLineCase& c, int rows) {
    std::vector<std::string> table(static_cast<std::size_t>(rows) * 10, "*");
    if (c.setIndex >= 10) return table;
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
        const std::size_t object = c.firstObject + i;
        EXPECT_LT(object, static_cast<std::size_t>(rows));
        if (object < static_cast<std::size_t>(rows))
            table[object * 10 + c.setIndex] = c.positions[i];
    }
    return table;
}

TEST(SetLineParser, GivesTheGroupAndThePositionsAndTheReaderStoresThem) {
    for (const SetLineCase& c : setLineCases()) {
        SCOPED_TRACE(c.what);
        const set_line::Result r = set_line::parse(c.line, c.start, c.firstObject);
        EXPECT_EQ(r.group, c.group);
        EXPECT_EQ(Texts(r.positions.begin(), r.positions.end()), c.positions);

        // The reader stores them in the set it stands in and carries the
        // object of the next position to the next line.
        KissRig rig;
        CnfReader reader(rig.set, rig.report, rig.files);
        CnfLineState state;
        state.setIndex = c.setIndex;
        state.objectIndex = c.firstObject;
        reader.parseSetLine(c.line, c.start, state);
        EXPECT_EQ(state.objectIndex, c.firstObject + c.positions.size());
        EXPECT_TRUE(state.inSetBlock);
        for (int set = 0; set < 10; ++set) {
            EXPECT_EQ(rig.set.paletteGroups[set].str(), set == c.setIndex ? c.keptGroup : "0")
                << "set " << set;
        }
        const int rows = std::max(PositionTable::objects, rig.set.positions.rows());
        const std::vector<std::string> expected = expectedTable(c, rows);
        int wrong = 0;
        for (int o = 0; o < rows && wrong < 5; ++o) {
            for (int set = 0; set < 10; ++set) {
                const std::string& want = expected[static_cast<std::size_t>(o) * 10 + set];
                if (rig.set.positions.at(o, set).str() != want) {
                    ADD_FAILURE() << "object " << o << " set " << set << ": "
                                  << rig.set.positions.at(o, set).str() << ", expected " << want;
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(rig.report.text(), "") << "set lines never write a message";
    }
}

}  // namespace
}  // namespace quillon::test
