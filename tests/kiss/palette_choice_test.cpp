// A cel's palette file choice: the next '%' palette file, and when the status panel tells it.
#include "kiss/palette_choice.h"

#include "kiss_test_support.h"

namespace quillon::test {
namespace {

TEST(PaletteChoice, NextFileOfTheSetsPaletteLines) {
    struct Case {
        const char* what;
        std::size_t files;
        std::uint16_t now;
        bool marked;
        std::optional<std::uint16_t> next;
        bool shown;
    };
    const Case cases[] = {
        {"no palette line", 0, 0, false, std::nullopt, false},
        {"one palette line: no choice", 1, 0, false, std::nullopt, false},
        {"one palette line, a marked cel is told", 1, 0, true, std::nullopt, true},
        {"the next file", 3, 0, false, 1, true},
        {"after the last the first", 3, 2, true, 0, true},
        {"a choice beyond the lines goes on as the first", 3, 7, true, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetModel set;
        for (std::size_t i = 0; i < c.files; ++i) set.paletteFiles.push_back("P.KCF");
        CelEntry cel;
        cel.paletteFile = c.now;
        cel.paletteMarked = c.marked;
        EXPECT_EQ(palette_choice::next(set, cel), c.next);
        EXPECT_EQ(palette_choice::shown(set, cel), c.shown);
    }
    // The choice is written as "*n" from then on, "*0" too.
    CelEntry cel;
    palette_choice::choose(cel, 0);
    EXPECT_EQ(cel.paletteFile, 0);
    EXPECT_TRUE(cel.paletteMarked);
}

}  // namespace
}  // namespace quillon::test
