// What counts as a change of the set since its last save.
#include "kiss/saved_text.h"

#include <functional>

#include "kiss/set_model.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

// A change is what a save would write anew: the set's text, its output name
// among it; an edit undone by hand is none, and a save makes the set unchanged.
TEST(SetModel, ChangedSinceSaveIsWhatASaveWouldWriteAnew) {
    struct Case {
        const char* what;
        std::function<void(SetModel&)> edit;
        bool changed;
    };
    const std::vector<Case> cases = {
        {"nothing", [](SetModel&) {}, false},
        {"a cel's name", [](SetModel& set) { set.columns[0].first->name = "B.CEL"; }, true},
        {"a name changed and changed back",
         [](SetModel& set) {
             set.columns[0].first->name = "B.CEL";
             set.columns[0].first->name = "A.CEL";
         },
         false},
        {"a position", [](SetModel& set) { set.positions.at(0, 3) = "10,20"; }, true},
        {"the screen size", [](SetModel& set) { set.screenSize = "800,600"; }, true},
        {"the output name", [](SetModel& set) { set.cnfOutputName = "OTHER.CNF"; }, true},
        {"an edit, then a save",
         [](SetModel& set) {
             set.positions.at(0, 3) = "10,20";
             markSaved(set);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetModel set;
        set.cnfOutputName = "KISS.CNF";
        addCel(set, {"A.CEL", 0});
        markSaved(set);
        c.edit(set);
        EXPECT_EQ(changedSinceSave(set), c.changed);
    }
}

}  // namespace
}  // namespace quillon::test
