// A cel's new object number: a lone cel takes its object's positions and references along.
#include "kiss/object_number.h"

#include "kiss_test_support.h"

namespace quillon::test {
namespace {

struct NumberCase {
    const char* what;
    int cel;               // index of the cel that gets the number
    std::uint16_t number;  // the new number
    bool movedWhole;
    std::size_t referencesToOld;
    std::string fkiss;   // the kept line afterwards
    std::string oldRow;  // the old object's position in set 3 afterwards
    std::string newRow;  // the new object's position in set 3 afterwards
};

// Cels A #1, B #2, C #2 (C a member of B's group); object o sits at "o,s" in
// set s for o < 10; the FKiSS names #1 and #2.
TEST(ObjectNumber, LoneCelsMoveTheirObjectJoiningCelsLeaveIt) {
    const std::vector<NumberCase> cases = {
        {"lone cel to a free number", 0, 40, true, 0, ";@ press(#40) map(#2)", "*", "1,3"},
        {"lone cel to a number past the table", 0, 300, true, 0, ";@ press(#300) map(#2)", "*",
         "1,3"},
        {"lone cel joins object 2", 0, 2, false, 1, ";@ press(#1) map(#2)", "1,3", "2,3"},
        {"cel of a shared object to a free number", 1, 40, false, 0, ";@ press(#1) map(#2)", "2,3",
         "*"},
        {"the same number", 0, 1, false, 0, ";@ press(#1) map(#2)", "1,3", "1,3"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetModel set;
        const std::vector<CelEntry*> cels =
            addCels(set, {{"A.CEL", 1}, {"B.CEL", 2}, {"C.CEL", 2}});
        SetModel::joinSplitGroup(cels[2], cels[1]);
        for (int o = 0; o < 10; ++o) {
            for (int s = 0; s < PositionTable::sets; ++s) {
                set.positions.at(o, s) = std::to_string(o) + "," + std::to_string(s);
            }
        }
        set.trailingLines = {";@ press(#1) map(#2)"};
        CelEntry& cel = *cels[static_cast<std::size_t>(c.cel)];
        const std::uint16_t old = cel.objectNo;
        const NumberChange change = changeObjectNumber(set, cel, c.number);
        EXPECT_EQ(cel.objectNo, c.number);
        EXPECT_EQ(change.oldNumber, old);
        EXPECT_EQ(change.movedWhole, c.movedWhole);
        EXPECT_EQ(change.referencesToOld, c.referencesToOld);
        EXPECT_EQ(set.trailingLines, KeptLines{c.fkiss});
        EXPECT_EQ(set.positions.at(old, 3), c.oldRow);
        EXPECT_EQ(set.positions.at(c.number, 3), c.newRow);
    }
}

}  // namespace
}  // namespace quillon::test
