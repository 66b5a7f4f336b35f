// The cel renderer: plane bytes written by draw, moves by copying, clearing, and failures.
#include "gfx/cel_renderer.h"

#include <filesystem>
#include <tuple>

#include "gfx/gfx_fixture.h"
#include "gfx/palette_bank.h"

namespace quillon::test {
namespace {

class CelRendererTest : public GfxFixture {
  protected:
    PaletteBank palette{graphics, files};
    CelRenderer renderer{graphics, files, palette};

    // A cel whose pixel (x, y) has the colour 1 + (x + 3y) mod 15, so no pixel is 0.
    static std::vector<std::vector<int>> pattern(int width, int height) {
        std::vector<std::vector<int>> rows(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) rows[y].push_back(1 + (x + 3 * y) % 15);
        }
        return rows;
    }

    // Checks the drawn rectangle at byte column `column`, line `line`: the cel's
    // pixels, the fill nibble of an odd row, colour 0 up to the byte boundary,
    // and the sentinel 0xFF (colour 15) everywhere else.
    void expectPicture(int width, int height, int column, int line, int fill) {
        const int evenWidth = width + (width & 1);
        const int coveredPixels = ((evenWidth + 7) / 8) * 8;
        for (int y = 0; y < GraphicsPort::height; ++y) {
            for (int x = 0; x < GraphicsPort::width; ++x) {
                const int cx = x - column * 8, cy = y - line;
                int want = 15;
                if (cx >= 0 && cx < coveredPixels && cy >= 0 && cy < height) {
                    want = cx < width ? 1 + (cx + 3 * cy) % 15 : (cx < evenWidth ? fill : 0);
                }
                if (colourAt(x, y) != want) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " is " << colourAt(x, y)
                                  << ", expected " << want;
                    return;
                }
            }
        }
    }
};

TEST_F(CelRendererTest, WorkedExampleOfThreePixels) {
    writeBytes("A.CEL", {0x03, 0x00, 0x01, 0x00, 0x12, 0x40});
    EXPECT_EQ(renderer.draw("A.CEL", DisplayCorner::upperLeft), 0);
    EXPECT_EQ(graphics.plane(Plane::A800)[0], 0x80);
    EXPECT_EQ(graphics.plane(Plane::B800)[0], 0x40);
    EXPECT_EQ(graphics.plane(Plane::B000)[0], 0x20);
    EXPECT_EQ(graphics.plane(Plane::E000)[0], 0x00);
    int nonZero = 0;
    for (std::uint8_t b : planeBytes()) nonZero += b != 0;
    EXPECT_EQ(nonZero, 3);
    EXPECT_EQ(renderer.size(), (CelSize{3, 1}));
    EXPECT_EQ(renderer.rowBytes(), 1);
}

// Narrow cels (no full group, or width 7 with its fill nibble) and a few
// wider ones, at all four corners, over memory filled with 0xFF.
TEST_F(CelRendererTest, DrawsEveryWidthAtEveryCorner) {
    struct Corner {
        int corner;
        bool right, bottom;
    };
    const Corner corners[] = {{DisplayCorner::upperLeft, false, false},
                              {DisplayCorner::upperRight, true, false},
                              {DisplayCorner::lowerLeft, false, true},
                              {DisplayCorner::lowerRight, true, true}};
    const int height = 3;
    for (int width : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 23}) {
        for (const Corner& c : corners) {
            SCOPED_TRACE(::testing::Message() << "width " << width << " corner " << c.corner);
            fillPlanes(0xFF);
            const int fill = 9;
            writeBytes("P.CEL", celFile(width, height, pattern(width, height), fill));
            ASSERT_EQ(renderer.draw("P.CEL", c.corner), 0);
            const int rowBytes = (width + (width & 1) + 7) / 8;
            EXPECT_EQ(renderer.rowBytes(), rowBytes);
            const int column = c.right ? 80 - rowBytes : 0;
            const int line = c.bottom ? 400 - height : 0;
            EXPECT_EQ(renderer.origin().column, column);
            EXPECT_EQ(renderer.origin().line, line);
            expectPicture(width, height, column, line, fill);
        }
    }
}

TEST_F(CelRendererTest, SixtyFourByFortyEightStandsAtColumn72Line352InTheLowerRight) {
    writeBytes("HAT.CEL", celFile(64, 48, pattern(64, 48)));
    ASSERT_EQ(renderer.draw("HAT.CEL", DisplayCorner::lowerRight), 0);
    EXPECT_EQ(renderer.rowBytes(), 8);
    EXPECT_EQ(renderer.origin().column, 72);
    EXPECT_EQ(renderer.origin().line, 352);
}

// A cel 320 pixels wide moves by copying plane memory: the file is gone
// before the move, the old place is wiped, the new one holds the picture.
TEST_F(CelRendererTest, Width320MovesByCopyingAndWipesTheSource) {
    fillPlanes(0xFF);
    writeBytes("W.CEL", celFile(320, 5, pattern(320, 5)));
    ASSERT_EQ(renderer.draw("W.CEL", DisplayCorner::lowerRight), 0);
    std::filesystem::remove(path("W.CEL"));  // the move must not need the file
    EXPECT_TRUE(renderer.canMove());
    EXPECT_EQ(renderer.moveTo(DisplayCorner::upperLeft), 0);
    EXPECT_EQ(renderer.size(), (CelSize{320, 5}));
    EXPECT_EQ(renderer.origin().column, 0);
    EXPECT_EQ(renderer.origin().line, 0);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            int want = 15;  // untouched
            if (x < 320 && y < 5) want = 1 + (x + 3 * y) % 15;
            if (x >= 320 && y >= 395) want = 0;  // wiped source
            ASSERT_EQ(colourAt(x, y), want) << x << "," << y;
        }
    }
    // Around the cycle and back: the picture is the same at every corner.
    for (int corner : {2, 3, 4, 1}) {
        ASSERT_EQ(renderer.moveTo(corner), 0);
    }
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 320; ++x) ASSERT_EQ(colourAt(x, y), 1 + (x + 3 * y) % 15);
    }
}

// A cel wider than 320 is not moved: result 10, no byte and no state
// changed. The caller wipes it and draws it again.
TEST_F(CelRendererTest, Width321IsNotMovedButClearedAndDrawnAgain) {
    writeBytes("WIDE.CEL", celFile(321, 4, pattern(321, 4)));
    ASSERT_EQ(renderer.draw("WIDE.CEL", DisplayCorner::lowerRight), 0);
    EXPECT_EQ(renderer.rowBytes(), 41);
    EXPECT_FALSE(renderer.canMove());
    const auto before = planeBytes();
    const auto origin = renderer.origin();
    EXPECT_EQ(renderer.moveTo(DisplayCorner::upperLeft), 10);
    EXPECT_EQ(planeBytes(), before);
    EXPECT_EQ(renderer.size(), (CelSize{321, 4}));
    EXPECT_EQ(renderer.origin().column, origin.column);
    EXPECT_EQ(renderer.origin().line, origin.line);

    EXPECT_EQ(renderer.clear(), 0);
    for (std::uint8_t b : planeBytes()) ASSERT_EQ(b, 0);
    ASSERT_EQ(renderer.draw("WIDE.CEL", DisplayCorner::upperLeft), 0);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            int want = 0;
            if (x < 321 && y < 4) want = 1 + (x + 3 * y) % 15;
            ASSERT_EQ(colourAt(x, y), want) << x << "," << y;
        }
    }
}

TEST_F(CelRendererTest, DrawingAnotherCelLeavesTheFirstStandingAndClearWipesOnlyTheLast) {
    writeBytes("A.CEL", celFile(16, 2, pattern(16, 2)));
    writeBytes("B.CEL", celFile(8, 3, pattern(8, 3)));
    ASSERT_EQ(renderer.draw("A.CEL", DisplayCorner::lowerRight), 0);
    ASSERT_EQ(renderer.draw("B.CEL", DisplayCorner::upperLeft), 0);
    EXPECT_EQ(colourAt(624, 398), 1);
    EXPECT_EQ(colourAt(0, 0), 1);
    renderer.clear();
    EXPECT_EQ(colourAt(0, 0), 0);
    EXPECT_EQ(colourAt(7, 2), 0);
    EXPECT_EQ(colourAt(624, 398), 1);
}

// A file shorter than its header says, or a header of sizes 0, cannot be
// drawn: nothing is drawn, no size text is written and the renderer still
// knows the cel drawn before (a half-drawn picture of a broken file was
// shown before, and its rectangle was then moved as if it were the cel).
// A file shorter than its rows is drawn over its whole rectangle, the bytes
// it lacks as colour 0, as the old program drew it; the result is still 100,
// so the editor counts the cel as not shown.
TEST_F(CelRendererTest, ShortCelDrawsItsRectangleWithTheMissingBytesAsColourZero) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::vector<std::vector<int>> shown;  // colour of each pixel of the rectangle
    };
    const Case cases[] = {
        {"one data byte of four", {0x04, 0x00, 0x02, 0x00, 0x57}, {{5, 7, 0, 0}, {0, 0, 0, 0}}},
        {"last byte missing",
         {0x03, 0x00, 0x02, 0x00, 0x12, 0x30, 0x45},
         {{1, 2, 3, 0}, {4, 5, 0, 0}}},
        {"header only", {0x03, 0x00, 0x01, 0x00}, {{0, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillPlanes(0xFF);
        writeBytes("S.CEL", c.bytes);
        EXPECT_EQ(renderer.draw("S.CEL", DisplayCorner::upperLeft), 100);
        const int width = c.bytes[0], height = c.bytes[2];
        EXPECT_EQ(renderer.size(),
                  (CelSize{static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)}));
        for (int y = 0; y < height; ++y) {
            for (std::size_t x = 0; x < c.shown[static_cast<std::size_t>(y)].size(); ++x) {
                EXPECT_EQ(colourAt(static_cast<int>(x), y), c.shown[static_cast<std::size_t>(y)][x])
                    << x << "," << y;
            }
        }
        EXPECT_EQ(colourAt(8, 0), 15);  // beyond its byte column: untouched
        EXPECT_EQ(colourAt(0, height), 15);
    }
}

TEST_F(CelRendererTest, FileShorterThanItsHeaderOrOfSizeZeroDrawsNothing) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int result;
    };
    const Case cases[] = {
        {"half a header", {0x05, 0x00}, 100},
        {"empty file", {}, 100},
        {"width 0", {0x00, 0x00, 0x02, 0x00, 0x11, 0x11}, 11},
        {"height 0", {0x04, 0x00, 0x00, 0x00, 0x11, 0x11}, 11},
    };
    writeBytes("GOOD.CEL", celFile(16, 2, pattern(16, 2)));
    ASSERT_EQ(renderer.draw("GOOD.CEL", DisplayCorner::lowerRight), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillPlanes(0xFF);
        writeBytes("S.CEL", c.bytes);
        EXPECT_EQ(renderer.draw("S.CEL", DisplayCorner::upperLeft), c.result);
        EXPECT_EQ(planeBytes(), std::vector<std::uint8_t>(4 * GraphicsPort::planeSize, 0xFF));
        EXPECT_EQ(renderer.size(), (CelSize{16, 2}));
        EXPECT_EQ(renderer.origin().column, 78);
    }
}

TEST_F(CelRendererTest, FilesThatCannotBeOpenedDrawNothingAndKeepTheState) {
    writeBytes("A.CEL", celFile(16, 2, pattern(16, 2)));
    ASSERT_EQ(renderer.draw("A.CEL", DisplayCorner::lowerRight), 0);
    std::filesystem::create_directory(path("SUB"));
    writeBytes("SUB/B.CEL", celFile(8, 1, pattern(8, 1)));
    const auto before = planeBytes();
    for (const char* name : {"MISSING.CEL", "", "SUB/B.CEL", "../B.CEL", "SUB"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(renderer.draw(name, DisplayCorner::upperLeft), 0);
        EXPECT_EQ(planeBytes(), before);
        EXPECT_EQ(renderer.size(), (CelSize{16, 2}));
        EXPECT_EQ(renderer.origin().column, 78);
    }
    EXPECT_EQ(renderer.draw("MISSING.CEL", DisplayCorner::upperLeft), 2);
}

TEST_F(CelRendererTest, ReadOnlyCelIsDrawnAndStaysReadOnly) {
    writeBytes("RO.CEL", celFile(4, 1, {{1, 2, 3, 4}}));
    std::filesystem::permissions(
        path("RO.CEL"), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const std::int64_t changed = changeTimeOf(path("RO.CEL"));
    EXPECT_EQ(renderer.draw("RO.CEL", DisplayCorner::upperLeft), 0);
    EXPECT_EQ(colourAt(3, 0), 4);
    EXPECT_EQ(modeOf(path("RO.CEL")), 0440u);
    EXPECT_EQ(changeTimeOf(path("RO.CEL")), changed) << "the mode was never touched";
}

TEST_F(CelRendererTest, NameIsTakenToSeventyNineCharacters) {
    const std::string name(79, 'N');
    writeBytes(name, celFile(2, 1, {{6, 6}}));
    EXPECT_EQ(renderer.draw(name + "IGNORED", DisplayCorner::upperLeft), 0);
    EXPECT_EQ(colourAt(1, 0), 6);
}

// Cels larger than the screen keep their upper-left corner on the screen and
// are cut at its edges: no byte outside the picture's rows is written.
TEST_F(CelRendererTest, CelsLargerThanTheScreenAreClipped) {
    struct Case {
        int width, height, corner;
        int column, line;  // expected origin
    };
    const Case cases[] = {
        {700, 10, DisplayCorner::lowerRight, 0, 390},
        {16, 450, DisplayCorner::lowerRight, 78, 0},
        {2000, 500, DisplayCorner::upperRight, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        fillPlanes(0xFF);
        writeBytes("BIG.CEL", celFile(c.width, c.height, pattern(c.width, c.height)));
        ASSERT_EQ(renderer.draw("BIG.CEL", c.corner), 0);
        EXPECT_EQ(renderer.origin().column, c.column);
        EXPECT_EQ(renderer.origin().line, c.line);
        EXPECT_LE(renderer.rowBytes(), 80);
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 640; ++x) {
                const int cx = x - c.column * 8, cy = y - c.line;
                const bool inside = cx >= 0 && cx < c.width && cy >= 0 && cy < c.height;
                ASSERT_EQ(colourAt(x, y), inside ? 1 + (cx + 3 * cy) % 15 : 15) << x << "," << y;
            }
        }
        renderer.clear();
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 640; ++x) {
                const int cx = x - c.column * 8, cy = y - c.line;
                const bool inside = cx >= 0 && cx < c.width && cy >= 0 && cy < c.height;
                ASSERT_EQ(colourAt(x, y), inside ? 0 : 15) << x << "," << y;
            }
        }
    }
}

TEST_F(CelRendererTest, TallNarrowCelMovesWithinTheScreen) {
    writeBytes("T.CEL", celFile(16, 450, pattern(16, 450)));
    ASSERT_EQ(renderer.draw("T.CEL", DisplayCorner::lowerLeft), 0);
    EXPECT_EQ(renderer.moveTo(DisplayCorner::lowerRight), 0);
    EXPECT_EQ(renderer.origin().column, 78);
    EXPECT_EQ(renderer.origin().line, 0);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(colourAt(x, y), 0);
            ASSERT_EQ(colourAt(624 + x, y), 1 + (x + 3 * y) % 15);
        }
    }
}

TEST_F(CelRendererTest, CornerOutsideOneToFourKeepsThePosition) {
    writeBytes("A.CEL", celFile(8, 2, pattern(8, 2)));
    ASSERT_EQ(renderer.draw("A.CEL", DisplayCorner::lowerRight), 0);
    ASSERT_EQ(renderer.moveTo(DisplayCorner::upperLeft), 0);
    ASSERT_EQ(renderer.draw("A.CEL", 0), 0);
    EXPECT_EQ(renderer.origin().column, 0);
    EXPECT_EQ(renderer.origin().line, 0);
    // A move to the place where the picture stands leaves it standing.
    EXPECT_EQ(renderer.moveTo(5), 0);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(colourAt(x, 1), 1 + (x + 3) % 15);
}

TEST_F(CelRendererTest, PlaneChangesAreSeenByTheGraphicsGeneration) {
    writeBytes("A.CEL", celFile(8, 2, pattern(8, 2)));
    auto g = graphics.generation();
    renderer.draw("A.CEL", DisplayCorner::upperLeft);
    EXPECT_GT(graphics.generation(), g);
    g = graphics.generation();
    renderer.moveTo(DisplayCorner::upperRight);
    EXPECT_GT(graphics.generation(), g);
    g = graphics.generation();
    renderer.clear();
    EXPECT_GT(graphics.generation(), g);
}

}  // namespace
}  // namespace quillon::test
