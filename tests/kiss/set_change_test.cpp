// The change of one edit: found by comparing an image with the set, it holds only what differs, and
// undo and redo give the set of before and after.
#include <functional>

#include "kiss/cnf_layout.h"
#include "kiss/set_image.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

// Everything of the set that a save writes or the columns hold.
std::string wholeText(const SetModel& set) {
    std::string text = cnf_layout::fileText(set, "KISS.CNF") + "|right:";
    for (const CelEntry* e = set.columns[1].first; e != nullptr; e = e->next) {
        text += e->name.str();
        text += ",";
    }
    for (const CelColumn& column : set.columns) {
        const CelEntry* prev = nullptr;
        for (const CelEntry* e = column.first; e != nullptr; e = e->next) {
            if (e->prev != prev) text += "|broken link at " + e->name.str();
            prev = e;
        }
        if (column.last != prev) text += "|wrong last entry";
    }
    return text;
}

// A set of n cels C0.CEL ... with object numbers 0 ... n-1 and a position each.
void fill(SetModel& set, int n) {
    for (int i = 0; i < n; ++i) {
        addCel(set, {"C" + std::to_string(i) + ".CEL", static_cast<std::uint16_t>(i)});
        if (i < PositionTable::objects) set.positions.at(i, 0) = std::to_string(i) + ",1";
    }
}

// The entry at place i of column c.
CelEntry* at(const SetModel& set, int c, int i) {
    CelEntry* e = set.columns[c].first;
    for (; i > 0; --i) e = e->next;
    return e;
}

// Takes entries [from, from + n) out of column 0 and appends them to column 1.
void moveToRight(SetModel& set, int from, int n) {
    std::vector<CelEntry*> left = entriesOf(set.columns[0]);
    std::vector<CelEntry*> right = entriesOf(set.columns[1]);
    right.insert(right.end(), left.begin() + from, left.begin() + from + n);
    left.erase(left.begin() + from, left.begin() + from + n);
    for (int c = 0; c < 2; ++c) {
        set.columns[c] = {};
        for (CelEntry* e : c == 0 ? left : right) set.appendCel(c, e);
    }
}

// Each edit, found through the parts it names: undo gives the whole set of
// before, redo that of after, and the change holds the pieces it should.
TEST(SetChange, UndoAndRedoGiveBeforeAndAfter) {
    struct Case {
        const char* what;
        unsigned parts;
        std::function<void(SetModel&)> edit;
        std::size_t numbers, texts, positions, order;
    };
    const std::vector<Case> cases = {
        {"a comment", SetPart::oneCel, [](SetModel& s) { at(s, 0, 0)->comment = "a comment"; }, 0,
         1, 0, 0},
        {"an object number", SetPart::oneCel, [](SetModel& s) { at(s, 0, 0)->objectNo = 9; }, 1, 0,
         0, 0},
        {"numbers and a split group", SetPart::oneCel,
         [](SetModel& s) {
             SetModel::joinSplitGroup(at(s, 0, 0), at(s, 0, 2));
             at(s, 0, 0)->fixValue = 7;
         },
         1, 0, 0, 0},
        {"name and sets", SetPart::oneCel,
         [](SetModel& s) {
             at(s, 0, 0)->name = "NEW.CEL";
             at(s, 0, 0)->setFlags = "0                   ";
         },
         0, 2, 0, 0},
        {"lines above a cel", SetPart::allCels,
         [](SetModel& s) { at(s, 0, 3)->linesAbove = {";@EventHandler"}; }, 0, 0, 0, 0},
        {"a position", SetPart::positions, [](SetModel& s) { s.positions.at(2, 5) = "-3,4"; }, 0, 0,
         1, 0},
        {"a position that grows the table", SetPart::positions,
         [](SetModel& s) { s.positions.at(300, 9) = "1,1"; }, 0, 0, 1, 0},
        {"a table of fewer rows", SetPart::positions,
         [](SetModel& s) {
             PositionTable fresh;
             fresh.at(1, 0) = "9,9";
             s.positions = fresh;
         },
         0, 0, 7, 0},
        {"header values", SetPart::header,
         [](SetModel& s) {
             s.screenSize = "800,600";
             s.paletteFiles = {"A.KCF", "B.KCF"};
             s.paletteGroups[3] = "2";
         },
         0, 0, 0, 0},
        {"kept lines", SetPart::keptLines,
         [](SetModel& s) {
             s.headLines = {"; head"};
             s.linesAboveSet[4] = {"; four"};
         },
         0, 0, 0, 0},
        {"two blocks to the right", SetPart::order,
         [](SetModel& s) {
             moveToRight(s, 1, 2);
             moveToRight(s, 3, 1);
         },
         0, 0, 0, 2},
        {"the whole left column", SetPart::order, [](SetModel& s) { moveToRight(s, 0, 6); }, 0, 0,
         0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetModel set;
        fill(set, 6);
        set.positions.at(200, 1) = "5,5";
        const std::string before = wholeText(set);
        const SetImage image(set, c.parts, at(set, 0, 0));
        c.edit(set);
        const std::string after = wholeText(set);
        ASSERT_NE(after, before);
        const SetChange change = image.changeSince(set);
        EXPECT_FALSE(change.empty());
        EXPECT_EQ(change.numbers.size() + change.objectNumbers.size(), c.numbers);
        EXPECT_EQ(change.texts.size(), c.texts);
        EXPECT_EQ(change.positions.size(), c.positions);
        EXPECT_EQ(change.order.size(), c.order);
        change.undo(set);
        EXPECT_EQ(wholeText(set), before);
        change.redo(set);
        EXPECT_EQ(wholeText(set), after);
        change.undo(set);
        EXPECT_EQ(wholeText(set), before);
    }
}

// A part the image does not hold is not compared, and nothing changed is an
// empty change.
TEST(SetChange, OnlyTheNamedPartsAndOnlyWhatDiffers) {
    SetModel set;
    fill(set, 3);
    const SetImage cel(set, SetPart::oneCel, at(set, 0, 1));
    const SetImage none(set, SetPart::oneCel, nullptr);
    EXPECT_TRUE(cel.changeSince(set).empty());
    at(set, 0, 0)->comment = "another cel";
    set.screenSize = "1,1";
    EXPECT_TRUE(cel.changeSince(set).empty());
    EXPECT_TRUE(none.changeSince(set).empty());
    const SetImage everything(set, SetPart::everything, nullptr);
    EXPECT_TRUE(everything.changeSince(set).empty());
}

// A column changed in a way the change does not know (no step of it), so
// that a changed run no longer stands at its place, is not linked anew: the
// change does not fit it.
TEST(SetChange, AnOrderChangeFitsOnlyTheColumnItLeft) {
    SetModel set;
    fill(set, 5);
    const SetImage image(set, SetPart::order, nullptr);
    moveToRight(set, 1, 2);
    const SetChange change = image.changeSince(set);
    EXPECT_TRUE(change.fits(set, false));
    EXPECT_FALSE(change.fits(set, true));
    moveToRight(set, 0, 3);
    EXPECT_FALSE(change.fits(set, false));
    EXPECT_FALSE(change.fits(set, true));
    const SetChange none = SetImage(set, SetPart::everything, nullptr).changeSince(set);
    EXPECT_TRUE(none.fits(set, false));
}

// What a step keeps is bounded by what changed, not by the set: a renumber
// of 10,000 cels keeps the mapping (a cel, its old and its new number) and no text; a block of
// three moved out of 10,000 keeps the three entries on each side.
TEST(SetChange, KeepsOnlyWhatChangedInALargeSet) {
    constexpr int n = 10000;
    SetModel set;
    fill(set, n);
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        e->comment = std::string(200, 'c');
        e->linesAbove = {std::string(100, ';')};
    }
    const std::string before = wholeText(set);
    {
        const SetImage image(set, SetPart::everything, nullptr);
        for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
            e->objectNo = static_cast<std::uint16_t>(n - 1 - e->objectNo);
        }
        const SetChange change = image.changeSince(set);
        EXPECT_EQ(change.objectNumbers.size(), static_cast<std::size_t>(n));
        EXPECT_TRUE(change.numbers.empty());
        EXPECT_TRUE(change.texts.empty());
        EXPECT_TRUE(change.linesAbove.empty());
        EXPECT_TRUE(change.positions.empty());
        EXPECT_TRUE(change.header.empty());
        EXPECT_TRUE(change.kept.empty());
        EXPECT_TRUE(change.order.empty());
        change.undo(set);
        EXPECT_EQ(wholeText(set), before);
    }
    {
        const SetImage image(set, SetPart::everything, nullptr);
        moveToRight(set, 5000, 3);
        const SetChange change = image.changeSince(set);
        ASSERT_EQ(change.order.size(), 2U);
        for (const SetChange::Order& o : change.order) {
            EXPECT_EQ(o.run.before.size() + o.run.after.size(), 3U);
        }
        EXPECT_TRUE(change.numbers.empty());
        change.undo(set);
        EXPECT_EQ(wholeText(set), before);
    }
}

}  // namespace
}  // namespace quillon::test
