// Cels with the 32-byte header on screen: place by corner and offsets, transparency, the mode,
// the colours of their palette file, moves from memory, and files that cannot be drawn.
#include <tuple>

#include "gfx/cel_renderer.h"
#include "gfx/gfx_fixture.h"
#include "gfx/palette_bank.h"
#include "platform/picture/frame.h"

namespace quillon::test {
namespace {

class HeadedCelTest : public GfxFixture {
  protected:
    PaletteBank palette{graphics, files};
    CelRenderer renderer{graphics, files, palette};

    // The palette number of a pixel in the screen's mode.
    int numberAt(int x, int y) const {
        if (graphics.mode() == GraphicsMode::twoHundredFiftySixColours) {
            return graphics.pixels()[y * GraphicsPort::width + x];
        }
        return colourAt(x, y);
    }
};

// A 3 x 2 cel of pixels 1 2 0 / 0 3 4 at offsets (5, 7): its box is 8 x 9.
TEST_F(HeadedCelTest, StandsAtTheCornerOfItsBoxPlusItsOffsetsWithZeroTransparent) {
    const std::vector<std::uint8_t> four = {0x12, 0x00, 0x03, 0x40};
    const std::vector<std::uint8_t> eight = {1, 2, 0, 0, 3, 4};
    std::vector<std::uint8_t> rgba;
    for (int n : eight) {
        // blue, green, red, alpha: the colour's number in red, alpha 0 for 0.
        rgba.insert(rgba.end(), {0, 0, static_cast<std::uint8_t>(40 * n),
                                 static_cast<std::uint8_t>(n == 0 ? 0 : 255)});
    }
    struct Kind {
        const char* what;
        std::vector<std::uint8_t> file;
        GraphicsMode mode;
    };
    const Kind kinds[] = {
        {"4 bits", kissCel(4, 3, 2, 5, 7, four), GraphicsMode::sixteenColours},
        {"8 bits", kissCel(8, 3, 2, 5, 7, eight), GraphicsMode::twoHundredFiftySixColours},
        {"32 bits", kissCel(32, 3, 2, 5, 7, rgba, 0x21), GraphicsMode::twoHundredFiftySixColours},
    };
    // Upper-left pixel of the cel at each corner: box corner + offsets.
    const std::tuple<int, int, int> corners[] = {
        {DisplayCorner::upperLeft, 5, 7},
        {DisplayCorner::upperRight, 640 - 8 + 5, 7},
        {DisplayCorner::lowerLeft, 5, 400 - 9 + 7},
        {DisplayCorner::lowerRight, 640 - 8 + 5, 400 - 9 + 7},
    };
    for (const Kind& k : kinds) {
        for (const auto& [corner, x, y] : corners) {
            SCOPED_TRACE(std::string(k.what) + " corner " + std::to_string(corner));
            graphics.open();
            graphics.setMode(k.mode);
            // Whatever stands beneath the cel's transparent pixels stays.
            if (k.mode == GraphicsMode::sixteenColours) {
                fillPlanes(0xFF);
            } else {
                std::fill(graphics.pixels(), graphics.pixels() + GraphicsPort::pixelCount, 99);
            }
            const int beneath = k.mode == GraphicsMode::sixteenColours ? 15 : 99;
            writeBytes("C.CEL", k.file);
            ASSERT_EQ(renderer.draw("C.CEL", corner), 0);
            EXPECT_EQ(graphics.mode(), k.mode);
            EXPECT_EQ(renderer.size(), (CelSize{3, 2}));
            const int numbers[2][3] = {{1, 2, 0}, {0, 3, 4}};
            for (int r = 0; r < 2; ++r) {
                for (int c = 0; c < 3; ++c) {
                    const int n = numberAt(x + c, y + r);
                    if (numbers[r][c] == 0) {
                        EXPECT_EQ(n, beneath) << c << "," << r;
                    } else if (k.mode == GraphicsMode::sixteenColours || k.what[0] == '8') {
                        EXPECT_EQ(n, numbers[r][c]) << c << "," << r;
                    } else {
                        EXPECT_NE(n, 0) << c << "," << r;
                    }
                }
            }
            EXPECT_EQ(numberAt(x - 1, y), beneath);
            if (x + 3 < 640) {
                EXPECT_EQ(numberAt(x + 3, y + 1), beneath);
            }
        }
    }
}

// The 32-bit picture's own colours: few colours come out exact, alpha 0 is
// not drawn, and the error is reported; INS halves them like any palette.
TEST_F(HeadedCelTest, ThirtyTwoBitCelShowsInColoursMadeForIt) {
    std::vector<std::uint8_t> rgba;
    const std::uint8_t colours[4][3] = {{200, 10, 30}, {0, 255, 0}, {17, 34, 51}, {0, 0, 0}};
    for (int i = 0; i < 16; ++i) {
        const auto* c = colours[i % 4];
        rgba.insert(rgba.end(), {c[2], c[1], c[0], static_cast<std::uint8_t>(i == 5 ? 0 : 255)});
    }
    writeBytes("T.CEL", kissCel(32, 4, 4, 0, 0, rgba, 0x21));
    ASSERT_EQ(renderer.draw("T.CEL", DisplayCorner::upperLeft, {"", 0, 1}), 0);
    EXPECT_GE(renderer.quantisationError(), 0.0);
    EXPECT_LT(renderer.quantisationError(), 1.0);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const auto* c = colours[i % 4];
        if (i == 5) {
            EXPECT_EQ(numberAt(1, 1), 0);  // transparent: the background, black
            EXPECT_EQ(rgbAt(1, 1), std::make_tuple(0, 0, 0));
            continue;
        }
        EXPECT_NE(numberAt(i % 4, i / 4), 0);
        EXPECT_EQ(rgbAt(i % 4, i / 4), std::make_tuple(c[0], c[1], c[2]));
    }
    palette.apply(0, 2);
    EXPECT_EQ(rgbAt(0, 0), std::make_tuple(100, 5, 15));
}

// A palette cel takes group k of the palette file named, or the file's
// first palette when it has fewer; 24-bit levels become the nearest 4-bit
// levels in 16 colours and stay as they are in 256; the divisor halves them.
TEST_F(HeadedCelTest, PaletteCelsTakeTheirPaletteFileAndGroup) {
    // Two palettes of two colours: colour 1 is (200, 100, 50) and (10, 20, 30).
    writeBytes("TWO.KCF", kissKcf(24, 2, 2, {0, 0, 0, 200, 100, 50, 0, 0, 0, 10, 20, 30}));
    // 12 bits, one palette: colour 1 red 15, green 9, blue 3.
    writeBytes("ONE.KCF", kissKcf(12, 16, 1, [] {
                   std::vector<std::uint8_t> v(32, 0);
                   v[2] = 0xF3;
                   v[3] = 0x09;
                   return v;
               }()));
    writeBytes("C4.CEL", kissCel(4, 2, 1, 0, 0, {0x11}));
    writeBytes("C8.CEL", kissCel(8, 1, 1, 0, 0, {1}));
    struct Case {
        const char* cel;
        const char* kcf;
        int group, divisor;
        std::tuple<int, int, int> shown;
    };
    const Case cases[] = {
        {"C8.CEL", "TWO.KCF", 0, 1, {200, 100, 50}},
        {"C8.CEL", "two.kcf", 1, 1, {10, 20, 30}},
        {"C8.CEL", "TWO.KCF", 7, 1, {200, 100, 50}},  // fewer palettes: the first
        {"C8.CEL", "TWO.KCF", 1, 2, {5, 10, 15}},
        {"C8.CEL", "ONE.KCF", 3, 1, {255, 153, 51}},
        {"C8.CEL", "ONE.KCF", 0, 2, {119, 68, 17}},
        {"C4.CEL", "TWO.KCF", 0, 1, {204, 102, 51}},  // levels 12, 6, 3
        {"C4.CEL", "TWO.KCF", 1, 1, {17, 17, 34}},    // levels 1, 1, 2
        {"C4.CEL", "TWO.KCF", 0, 2, {102, 51, 17}},
        {"C4.CEL", "ONE.KCF", 0, 1, {255, 153, 51}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cel) + " " + c.kcf + " group " + std::to_string(c.group) +
                     " divisor " + std::to_string(c.divisor));
        ASSERT_EQ(renderer.draw(c.cel, DisplayCorner::upperLeft, {c.kcf, c.group, c.divisor}), 0);
        EXPECT_EQ(rgbAt(0, 0), c.shown);
    }
}

// A move draws the kept picture again at the new corner and wipes the old
// place; the file is not read again (it may be gone).
TEST_F(HeadedCelTest, MovesFromMemoryAndClearWipesItsPlace) {
    for (int bits : {4, 8}) {
        SCOPED_TRACE(bits);
        graphics.open();
        writeBytes("M.CEL", kissCel(bits, 2, 1, 1, 1,
                                    bits == 4 ? std::vector<std::uint8_t>{0x56}
                                              : std::vector<std::uint8_t>{5, 6}));
        ASSERT_EQ(renderer.draw("M.CEL", DisplayCorner::lowerRight), 0);
        EXPECT_EQ(numberAt(639, 399), 6);
        std::filesystem::remove(path("M.CEL"));
        EXPECT_TRUE(renderer.canMove());
        ASSERT_EQ(renderer.moveTo(DisplayCorner::upperLeft), 0);
        EXPECT_EQ(renderer.size(), (CelSize{2, 1}));
        EXPECT_EQ(numberAt(1, 1), 5);
        EXPECT_EQ(numberAt(2, 1), 6);
        EXPECT_EQ(numberAt(639, 399), 0);
        renderer.clear();
        EXPECT_EQ(numberAt(1, 1), 0);
        EXPECT_EQ(numberAt(2, 1), 0);
    }
}

// A cel too large for the screen shows its upper-left part at every corner.
TEST_F(HeadedCelTest, LargerThanTheScreenShowsItsUpperLeftPart) {
    std::vector<std::uint8_t> rows(700 * 410);
    for (int y = 0; y < 410; ++y) {
        for (int x = 0; x < 700; ++x)
            rows[static_cast<std::size_t>(y * 700 + x)] =
                static_cast<std::uint8_t>(1 + (x + y) % 200);
    }
    writeBytes("BIG.CEL", kissCel(8, 700, 410, 3, 2, rows));
    for (int corner = 1; corner <= 4; ++corner) {
        SCOPED_TRACE(corner);
        ASSERT_EQ(renderer.draw("BIG.CEL", corner), 0);
        EXPECT_EQ(numberAt(3, 2), 1);
        EXPECT_EQ(numberAt(639, 399), 1 + (636 + 397) % 200);
    }
}

// A headed file that cannot be drawn draws nothing, keeps the mode, the
// colours and the cel on screen.
// A headed cel shorter than its rows draws them the same way: the bytes it
// lacks are colour 0, transparent; the result says the file was short. A
// huge claim reads only the rows that reach the screen.
TEST_F(HeadedCelTest, ShortHeadedCelsDrawWhatTheyHoldAndLeaveTheRestClear) {
    writeBytes("P.KCF", kissKcf(24, 2, 1, {0, 0, 0, 90, 80, 70}));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int drawnPixels;  // of row 0, from the left; every other pixel stays beneath
    };
    const Case cases[] = {
        {"4 bits, 2 of 8 bytes", kissCel(4, 4, 4, 0, 0, {0x11, 0x11}), 4},
        {"8 bits, 3 of 16 bytes", kissCel(8, 4, 4, 0, 0, {1, 1, 1}), 3},
        {"65535 x 65535 of 32 bits", kissCel(32, 65535, 65535, 0, 0, {0, 0, 255, 255}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graphics.open();
        graphics.setMode(c.bytes[5] == 4 ? GraphicsMode::sixteenColours
                                         : GraphicsMode::twoHundredFiftySixColours);
        if (c.bytes[5] == 4) {
            fillPlanes(0xFF);
        } else {
            std::fill(graphics.pixels(), graphics.pixels() + GraphicsPort::pixelCount, 99);
        }
        const int beneath = c.bytes[5] == 4 ? 15 : 99;
        writeBytes("S.CEL", c.bytes);
        CelRenderer fresh(graphics, files, palette);  // no page drawn before
        EXPECT_EQ(fresh.draw("S.CEL", DisplayCorner::upperLeft, {"P.KCF", 0, 1}), 100);
        for (int x = 0; x < 6; ++x) {
            const int n = numberAt(x, 0);
            if (x < c.drawnPixels) {
                EXPECT_NE(n, beneath) << x;
            } else {
                EXPECT_EQ(n, beneath) << x;
            }
            EXPECT_EQ(numberAt(x, 1), beneath) << x;
        }
    }
}

TEST_F(HeadedCelTest, BadHeadedFilesDrawNothing) {
    writeBytes("P.KCF", kissKcf(24, 2, 1, {0, 0, 0, 90, 80, 70}));
    writeBytes("GOOD.CEL", kissCel(8, 4, 1, 0, 0, {1, 1, 1, 1}));
    ASSERT_EQ(renderer.draw("GOOD.CEL", DisplayCorner::upperLeft, {"P.KCF", 0, 1}), 0);
    writeBytes("Q.KCF", kissKcf(24, 2, 1, {0, 0, 0, 1, 2, 3}));
    const std::pair<const char*, std::vector<std::uint8_t>> bad[] = {
        {"short header", {'K', 'i', 'S', 'S', 0x20, 4, 0, 0, 4, 0}},
        {"unknown mark", kissCel(4, 1, 1, 0, 0, {0x10}, 0x22)},
        {"unknown depth", kissCel(24, 1, 1, 0, 0, {1, 2, 3})},
        {"width 0", kissCel(8, 0, 1, 0, 0, {})},
        {"height 0", kissCel(32, 1, 0, 0, 0, {})},
    };
    const std::uint64_t generation = graphics.generation();
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        writeBytes("BAD.CEL", bytes);
        EXPECT_NE(renderer.draw("BAD.CEL", DisplayCorner::lowerRight, {"Q.KCF", 0, 1}), 0);
        EXPECT_EQ(graphics.generation(), generation);
        EXPECT_EQ(graphics.mode(), GraphicsMode::twoHundredFiftySixColours);
        EXPECT_EQ(renderer.size(), (CelSize{4, 1}));
    }
    EXPECT_EQ(rgbAt(3, 0), std::make_tuple(90, 80, 70));
}

}  // namespace
}  // namespace quillon::test
