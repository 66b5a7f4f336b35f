// The box of an object: the largest offset plus size of its headed cels in either column.
#include "gfx/object_box.h"

#include "gfx_fixture.h"
#include "kiss/set_model.h"
#include "support/cel_rows.h"

namespace quillon::test {
namespace {

class ObjectBox : public GfxFixture {
  protected:
    // A cel of the set in column `column`, its file written when given.
    CelEntry* add(const char* name, std::uint16_t object, int column,
                  const std::vector<std::uint8_t>& file, std::uint8_t flags = 0) {
        CelEntry* e = addCel(set, {name, object, flags}, column);
        if (!file.empty()) writeBytes(name, file);
        return e;
    }
    // An 8-bit headed cel of w x h at (x, y).
    static std::vector<std::uint8_t> headed(int w, int h, int x, int y) {
        return kissCel(8, w, h, x, y,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), 1));
    }
    SetModel set;
};

// Only the living headed cels of the object count: a deleted one, an old
// one, one whose file is missing and those of another object add nothing.
TEST_F(ObjectBox, IsTheLargestExtentOfTheObjectsHeadedCels) {
    CelEntry* a = add("A.CEL", 7, 0, headed(4, 2, 0, 0));
    CelEntry* b = add("B.CEL", 7, 1, headed(2, 2, 10, 6));
    CelEntry* c = add("C.CEL", 8, 0, headed(7, 3, 3, 0));
    add("GONE.CEL", 7, 0, headed(50, 50, 0, 0), CelFlag::deleted);
    add("OLD.CEL", 7, 1,
        celFile(100, 100, std::vector<std::vector<int>>(100, std::vector<int>(100, 1))));
    add("MISSING.CEL", 7, 0, {});
    CelEntry* loose = add("LOOSE.CEL", noObject, 0, headed(5, 5, 1, 1));
    const struct {
        const char* what;
        const CelEntry* cel;
        CelBox box;
    } cases[] = {
        {"a cel of the left column", a, {12, 8}},
        {"a cel of the right column", b, {12, 8}},
        {"an object of one cel", c, {10, 3}},
        {"a cel without an object number", loose, {0, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(objectBoxOf(files, set, *k.cel), k.box);
    }
}

}  // namespace
}  // namespace quillon::test
