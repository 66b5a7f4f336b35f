// The set model's own rules: which object is fixed.
#include "kiss/set_model.h"

#include <utility>

#include "kiss_test_support.h"

namespace quillon::test {
namespace {

// An object is fixed by a fix value above 0 on one of its cels in the set a
// save writes (the left column); the right column's cels and other objects'
// do not count.
TEST(SetModel, AnObjectIsFixedByAFixValueOfItsCelsInTheLeftColumn) {
    SetModel set;
    const struct {
        int column;
        std::uint16_t object;
        std::uint32_t fix;
    } cels[] = {{0, 1, 0}, {0, 1, 5}, {0, 2, 0}, {1, 3, 9}, {0, 4, 0}, {1, 4, 0}, {0, 5, 9}};
    for (const auto& c : cels) addCel(set, {.objectNo = c.object, .fixValue = c.fix}, c.column);
    const std::pair<int, bool> cases[] = {{1, true},  {2, false}, {3, false},
                                          {4, false}, {5, true},  {6, false}};
    for (const auto& [object, fixed] : cases) EXPECT_EQ(set.objectIsFixed(object), fixed) << object;
}

}  // namespace
}  // namespace quillon::test
