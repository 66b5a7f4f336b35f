// Renumbering of all objects by list place, and the position table that follows the numbers.
#include "kiss/renumbering.h"

#include <gtest/gtest.h>

#include "kiss/set_model.h"
#include "support/cel_rows.h"

namespace quillon {
namespace {

using test::CelRow;

// A left column from the rows; object o has the position "o,s" in set s.
std::vector<CelEntry*> build(SetModel& set, const std::vector<CelRow>& rows) {
    const std::vector<CelEntry*> cels = test::addCels(set, rows);
    for (int o = 0; o < PositionTable::objects; ++o) {
        for (int s = 0; s < PositionTable::sets; ++s) {
            set.positions.at(o, s) = std::to_string(o) + "," + std::to_string(s);
        }
    }
    return cels;
}

std::vector<int> numbers(const std::vector<CelEntry*>& cels) {
    std::vector<int> n;
    for (const CelEntry* e : cels) n.push_back(e->objectNo);
    return n;
}

// A, B (deleted), C, D (split member of A), E with old numbers 5, 9, 3, 5, 7.
TEST(Renumbering, NumbersByPlaceAndMovesThePositions) {
    SetModel set;
    const auto cels = build(set, {{"A", 5},
                                  {"B", 9, CelFlag::deleted},
                                  {"C", 3},
                                  {"D", 5, CelFlag::splitMember, 0},
                                  {"E", 7}});
    renumberObjects(set);
    EXPECT_EQ(numbers(cels), (std::vector<int>{0, 128, 2, 0, 4}));
    for (int s = 0; s < PositionTable::sets; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(set.positions.at(0, s), "5," + std::to_string(s));
        EXPECT_EQ(set.positions.at(2, s), "3," + std::to_string(s));
        EXPECT_EQ(set.positions.at(4, s), "7," + std::to_string(s));
        for (int o : {1, 3, 5, 7, 9, 127}) EXPECT_EQ(set.positions.at(o, s), "*") << o;
    }
    // A second run gives the same numbers and the same table.
    const PositionTable first = set.positions;
    renumberObjects(set);
    EXPECT_EQ(numbers(cels), (std::vector<int>{0, 128, 2, 0, 4}));
    for (int o = 0; o < PositionTable::objects; ++o) {
        EXPECT_EQ(set.positions.at(o, 3), first.at(o, 3)) << o;
    }
}

// Split members whose head got no new number take one of their own; the
// cases the table cannot hold leave "*" and touch no other row.
TEST(Renumbering, SplitMembersDeletedHeadsAndNumbersOutsideTheTable) {
    SetModel set;
    const auto cels = build(set, {{"HEAD", 4, CelFlag::deleted},
                                  {"M1", 4, CelFlag::splitMember, 0},
                                  {"M2", 4, CelFlag::splitMember | CelFlag::deleted, 0},
                                  {"LONE", 6, CelFlag::splitMember},
                                  {"FAR", 300}});
    renumberObjects(set);
    // HEAD got no new number: M1 takes its own place 1, never FAR's new 4.
    EXPECT_EQ(numbers(cels), (std::vector<int>{128, 1, 128, 6, 4}));
    EXPECT_EQ(set.positions.at(4, 0), "*") << "FAR had no old row to bring along";
}

TEST(Renumbering, PlacesBeyondTheTableGetTheirNumberButNoRow) {
    SetModel set;
    std::vector<CelRow> rows(130, CelRow{"X", 1});
    const auto cels = build(set, rows);
    renumberObjects(set);
    EXPECT_EQ(cels[127]->objectNo, 127);
    EXPECT_EQ(cels[129]->objectNo, 129);
    EXPECT_EQ(set.positions.at(127, 2), "1,2");
    EXPECT_EQ(set.positions.at(0, 2), "1,2");
}

// The FKiSS of the set follows the same mapping as the cels, wherever its
// lines stand; references to an object that no cel has (never had, or only
// a deleted one) stay and are counted.
TEST(Renumbering, ReferencesFollowTheirObjects) {
    SetModel set;
    const auto cels = build(set, {{"A", 5},
                                  {"B", 9, CelFlag::deleted},
                                  {"C", 3},
                                  {"D", 5, CelFlag::splitMember, 0},
                                  {"E", 7, CelFlag::splitMember, 1}});
    set.headLines = {";@EventHandler", ";@press(#3) map(#5) ; #3 is the cap"};
    cels[2]->linesAbove = {";@ release(#7) unmap(#9)"};
    set.linesAboveSet[0] = {";@ drop(#42)"};
    set.trailingLines = {";@ map(#3)", "; #5 in a comment"};
    const Renumbering done = renumberObjects(set);
    EXPECT_EQ(numbers(cels), (std::vector<int>{0, 128, 2, 0, 4}));
    EXPECT_EQ(done.newNumbers, (set_refs::NumberMap{{3, 2}, {5, 0}, {7, 4}}));
    EXPECT_EQ(set.headLines, (KeptLines{";@EventHandler", ";@press(#2) map(#0) ; #3 is the cap"}));
    EXPECT_EQ(cels[2]->linesAbove, (KeptLines{";@ release(#4) unmap(#9)"}));
    EXPECT_EQ(set.linesAboveSet[0], (KeptLines{";@ drop(#42)"}));
    EXPECT_EQ(set.trailingLines, (KeptLines{";@ map(#2)", "; #5 in a comment"}));
    EXPECT_EQ(done.referencesKept, 2u) << "#9 (deleted cel only) and #42 (no cel)";
}

}  // namespace
}  // namespace quillon
