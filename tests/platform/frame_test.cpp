// The frame: text cells over the graphics screen as the monitor shows them, and the PNG dumps.
#include "platform/picture/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/machine/graphics_port.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/font.h"
#include "platform/png_decode.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

// 'A' (8 wide), U+3042 with a left half of 0xF0 and a right half of 0x0F in
// every row, U+FF71 (8 wide), U+00A7 as an 8-wide glyph that CP932 writes as
// a double-byte character (81h 98h).
constexpr const char* kFont =
    "0041:0000000018242442427E424242420000\n"
    "3042:F00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00FF00F\n"
    "FF71:00007F01090A0A080808081010202000\n"
    "00A7:FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n";

struct Px {
    std::uint8_t r, g, b;
    bool operator==(const Px&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Px& p) {
    return os << "(" << int{p.r} << "," << int{p.g} << "," << int{p.b} << ")";
}

class FrameTest : public ::testing::Test {
  protected:
    FrameTest() {
        font.loadFromText(kFont);
        graphics.open();
        // Every pixel of the graphics screen is index 1, shown as levels 3, 5 and 16.
        std::fill(graphics.plane(Plane::A800),
                  graphics.plane(Plane::A800) + GraphicsPort::planeSize, std::uint8_t{0xFF});
        graphics.setPaletteEntry(1, 3, 5, 16);
    }

    Px at(int x, int y) const {
        const std::uint8_t* p = &frame.rgb[static_cast<std::size_t>((y * Frame::width + x) * 3)];
        return {p[0], p[1], p[2]};
    }
    void compose() { composeFrame(text, graphics, font, frame); }
    // Writes CP932 bytes at screen column x, row y in a colour.
    void put(int x, int y, std::string_view bytes, int color, bool reverse = false) {
        text.moveCursor(x, y);
        text.setTextColor(color);
        text.setReverse(reverse);
        text.write(bytes);
        text.setReverse(false);
    }
    // Checks a cell's 8 x 16 pixels: `bits(row)` gives the pixels in the ink
    // colour (bit 7 leftmost), the others show the graphics beneath.
    template <typename Bits>
    void expectCell(int x, int y, Px ink, Bits bits) {
        for (int row = 0; row < 16; ++row) {
            const unsigned pattern = bits(row);
            for (int px = 0; px < 8; ++px) {
                const Px want = (pattern & (0x80u >> px)) ? ink : beneath;
                const Px got = at((x - 1) * 8 + px, (y - 1) * 16 + row);
                if (got != want) {
                    ADD_FAILURE() << "cell " << x << "," << y << " row " << row << " px " << px
                                  << " is " << got << ", expected " << want;
                    return;
                }
            }
        }
    }

    const Px beneath{51, 85, 255};  // 17 x 3, 17 x 5, and 16 shown as 15
    Font font;
    TextScreen text;
    GraphicsPort graphics;
    Frame frame;
};

const unsigned kGlyphA[16] = {0,    0,    0,    0,    0x18, 0x24, 0x24, 0x42,
                              0x42, 0x7E, 0x42, 0x42, 0x42, 0x42, 0,    0};

TEST_F(FrameTest, GlyphPixelsTakeTheTextColourAndTheRestShowsTheGraphics) {
    struct Case {
        int color;
        Px ink;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},     {1, {0, 0, 255}},     {2, {0, 255, 0}},  {4, {255, 0, 0}},
        {6, {255, 255, 0}}, {7, {255, 255, 255}}, {10, {0, 255, 0}}, {15, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        put(5, 3, "A", c.color);
        compose();
        expectCell(5, 3, c.ink, [](int row) { return kGlyphA[row]; });
        expectCell(6, 3, c.ink, [](int) { return 0u; });  // a blank cell shows only graphics
    }
}

// The glyph of 'A' with the pixels beside it (eight directions), bit 7 leftmost.
unsigned aroundGlyphA(int row) {
    unsigned around = 0;
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, 15); ++r) {
        around |= kGlyphA[r] | (kGlyphA[r] << 1) | (kGlyphA[r] >> 1);
    }
    return around & 0xFFu & ~kGlyphA[row];
}

// Over graphics of nearly its own colour a light text cell keeps a black
// outline, so it can be read over a white cel, and a light reverse cell shows
// its glyph black; --plain-text (no backing), a dark ink and a cell over
// other colours are drawn plain.
TEST_F(FrameTest, LightTextOverItsOwnColourKeepsABlackOutline) {
    struct Case {
        const char* what;
        Rgb4 beneath;
        int color;
        bool reverse;
        bool backing;
        bool outlined;
    };
    const Case cases[] = {
        {"white over white", {15, 15, 15}, 7, false, true, true},
        {"white over near white", {13, 14, 12}, 15, false, true, true},
        {"green over green", {1, 14, 2}, 2, false, true, true},
        {"plain white over white", {15, 15, 15}, 7, false, false, false},
        {"blue over blue", {0, 0, 15}, 1, false, true, false},
        {"yellow over white", {15, 15, 15}, 6, false, true, false},
        {"reverse white over white", {15, 15, 15}, 7, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graphics.setPaletteEntry(1, c.beneath.r, c.beneath.g, c.beneath.b);
        font.setTextBacking(c.backing);
        put(5, 3, "A", c.color, c.reverse);
        compose();
        const Px under{static_cast<std::uint8_t>(17 * c.beneath.r),
                       static_cast<std::uint8_t>(17 * c.beneath.g),
                       static_cast<std::uint8_t>(17 * c.beneath.b)};
        int black = 0;
        for (int row = 0; row < 16; ++row) {
            for (int px = 0; px < 8; ++px) {
                const Px got = at(4 * 8 + px, 2 * 16 + row);
                const bool glyph = (kGlyphA[row] & (0x80u >> px)) != 0;
                const bool beside = (aroundGlyphA(row) & (0x80u >> px)) != 0;
                if (got == Px{0, 0, 0}) ++black;
                if (c.reverse) {
                    // The fill in the ink; the glyph's pixels dark over their own colour.
                    EXPECT_EQ(got, (glyph ? Px{0, 0, 0} : Px{255, 255, 255})) << row << "," << px;
                }
                if (!c.reverse && !glyph && !(beside && c.outlined)) {
                    EXPECT_EQ(got, under) << row << "," << px;
                }
                if (beside && c.outlined) {
                    EXPECT_EQ(got, (Px{0, 0, 0})) << row << "," << px;
                }
            }
        }
        if (!c.reverse) {
            EXPECT_EQ(black > 0, c.outlined);
        }
    }
}

TEST_F(FrameTest, ReverseCellIsFilledWithTheTextColourAndItsGlyphShowsTheGraphics) {
    put(1, 1, "A ", 4, true);
    compose();
    expectCell(1, 1, {255, 0, 0}, [](int row) { return ~kGlyphA[row] & 0xFFu; });
    expectCell(2, 1, {255, 0, 0}, [](int) { return 0xFFu; });
}

TEST_F(FrameTest, DoubleByteCharacterSpansTwoCells) {
    put(10, 5, "\x82\xA0", 7);  // U+3042
    put(20, 5, "\x81\x98", 2);  // U+00A7, an 8-wide glyph centred in 16 pixels
    put(30, 5, "\x82\xA0", 1, true);
    compose();
    expectCell(10, 5, {255, 255, 255}, [](int) { return 0xF0u; });
    expectCell(11, 5, {255, 255, 255}, [](int) { return 0x0Fu; });
    expectCell(20, 5, {0, 255, 0}, [](int) { return 0x0Fu; });
    expectCell(21, 5, {0, 255, 0}, [](int) { return 0xF0u; });
    expectCell(30, 5, {0, 0, 255}, [](int) { return 0x0Fu; });
    expectCell(31, 5, {0, 0, 255}, [](int) { return 0xF0u; });
}

TEST_F(FrameTest, HalfWidthKatakanaAndBytesWithoutGlyph) {
    put(1, 25, "\xB1", 7);
    put(2, 25, "\x01", 7);  // a control byte shows nothing of its own
    put(3, 25, "\x01", 7, true);
    compose();
    const Glyph* ka = font.glyph(U'\uFF71');
    ASSERT_NE(ka, nullptr);
    expectCell(1, 25, {255, 255, 255}, [ka](int row) { return unsigned{ka->rows[row]} >> 8; });
    expectCell(2, 25, {255, 255, 255}, [](int) { return 0u; });
    expectCell(3, 25, {255, 255, 255}, [](int) { return 0xFFu; });
}

TEST_F(FrameTest, LevelsShowAsSeventeenTimesTheLevel) {
    // Sixteen stripes of 8 pixels, stripe i of hardware index i.
    GraphicsPort g;
    g.open();
    for (int col = 0; col < 16; ++col) {
        for (int bit = 0; bit < 4; ++bit) {
            if (col & (1 << bit)) g.plane(static_cast<Plane>(bit))[col] = 0xFF;
        }
    }
    for (int k = 0; k < 16; ++k) g.setPaletteEntry(k, k, 15 - k, k == 5 ? 20 : 0);
    Frame out;
    composeGraphics(g, out);
    for (int x = 0; x < 128; ++x) {
        const int hw = x / 8;
        const int k = (hw & 9) | ((hw & 2) << 1) | ((hw & 4) >> 1);  // the index set for it
        const std::uint8_t* p = &out.rgb[static_cast<std::size_t>(x * 3)];
        ASSERT_EQ(p[0], 17 * k) << x;
        ASSERT_EQ(p[1], 17 * (15 - k)) << x;
        ASSERT_EQ(p[2], k == 5 ? 255 : 0) << x;
    }
}

TEST_F(FrameTest, ClosedGraphicsScreenShowsBlackBeneathTheText) {
    put(1, 1, "A", 2);
    graphics.close();
    compose();
    const Px black{0, 0, 0};
    EXPECT_EQ(at(0, 0), black);
    EXPECT_EQ(at(3, 4), (Px{0, 255, 0}));
    EXPECT_EQ(at(639, 399), black);
    // The graphics dump shows the memory all the same.
    Frame g;
    composeGraphics(graphics, g);
    EXPECT_EQ(g.rgb[0], 51);
}

TEST_F(FrameTest, DumpsAreThePicturesAsPng) {
    put(1, 1, "A\x82\xA0", 6);
    const test::TempDir dir;
    const std::string framePath = dir.at("frame.png");
    const std::string graphicsPath = dir.at("graphics.png");
    ASSERT_TRUE(writeFrameDump(framePath, text, graphics, font));
    ASSERT_TRUE(writeGraphicsDump(graphicsPath, graphics));
    auto read = [](const std::string& p) { return test::decodePng(test::readHostFile(p)); };
    compose();
    const test::DecodedPng f = read(framePath);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 400);
    EXPECT_EQ(f.rgb, frame.rgb);
    Frame g;
    composeGraphics(graphics, g);
    const test::DecodedPng gd = read(graphicsPath);
    ASSERT_TRUE(gd.ok);
    EXPECT_EQ(gd.rgb, g.rgb);
    EXPECT_FALSE(writeFrameDump((dir / "no/such/dir.png").string(), text, graphics, font));
}

}  // namespace
}  // namespace quillon
