// The font: parsing .hex glyphs and finding the glyph a CP932 cell shows.
#include "platform/picture/font.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillon {
namespace {

// 'A' as an 8 x 16 glyph, U+3042 as a 16 x 16 glyph with distinct rows,
// U+FF71 (half-width katakana A) as 8 x 16, U+005C and a malformed line.
constexpr const char* kSmallFont =
    "0041:0000000018242442427E424242420000\n"
    "3042:00010002000300040005000600070008000900100011001200130014001500FF\r\n"
    "FF71:00007F01090A0A080808081010202000\n"
    "005C:00008040201008040201000000000000\n"
    "this line is not a glyph\n"
    "0042:123\n";

TEST(FontTest, ParsesNarrowAndWideGlyphs) {
    Font font;
    ASSERT_TRUE(font.loadFromText(kSmallFont));
    const Glyph* a = font.glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 8);
    EXPECT_EQ(a->rows[4], 0x1800);  // left-aligned: bit 15 is the leftmost pixel
    EXPECT_EQ(a->rows[9], 0x7E00);
    const Glyph* hiragana = font.glyph(U'\u3042');
    ASSERT_NE(hiragana, nullptr);
    EXPECT_EQ(hiragana->width, 16);
    EXPECT_EQ(hiragana->rows[0], 0x0001);
    EXPECT_EQ(hiragana->rows[15], 0x00FF);  // a CR before the line end is no digit
    EXPECT_EQ(font.glyph(U'B'), nullptr);   // the malformed line gave nothing
    EXPECT_EQ(font.glyph(U'Z'), nullptr);
}

TEST(FontTest, FindsTheGlyphOfEachKindOfCell) {
    Font font;
    ASSERT_TRUE(font.loadFromText(kSmallFont));
    struct Case {
        const char* what;
        const Glyph* got;
        const Glyph* want;
    };
    const Case cases[] = {
        {"ASCII", font.singleByte('A'), font.glyph(U'A')},
        {"half-width katakana B1h", font.singleByte(0xB1), font.glyph(U'\uFF71')},
        {"5Ch as CP932 maps it", font.singleByte(0x5C), font.glyph(U'\\')},
        {"double-byte 82h A0h", font.doubleByte(0x82, 0xA0), font.glyph(U'\u3042')},
        {"control byte", font.singleByte(0x01), nullptr},
        {"lead byte alone", font.singleByte(0x82), nullptr},
        {"pair without a glyph", font.doubleByte(0x82, 0xA2), nullptr},
        {"pair with no Unicode form", font.doubleByte(0x85, 0x40), nullptr},
        {"not a lead byte", font.doubleByte(0x41, 0x41), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(FontTest, MissingOrEmptyFontFailsWithAMessage) {
    Font font;
    EXPECT_FALSE(font.load("/nonexistent/unifont_jp.hex"));
    EXPECT_NE(font.error().find("/nonexistent/unifont_jp.hex"), std::string::npos);
    EXPECT_TRUE(font.empty());
    EXPECT_EQ(font.singleByte('A'), nullptr);
    EXPECT_EQ(font.doubleByte(0x82, 0xA0), nullptr);
    EXPECT_FALSE(font.loadFromText("nothing here\n"));
    EXPECT_FALSE(font.error().empty());
    // A later failed load forgets the glyphs of an earlier one.
    ASSERT_TRUE(font.loadFromText(kSmallFont));
    EXPECT_FALSE(font.load("/nonexistent/other.hex"));
    EXPECT_EQ(font.singleByte('A'), nullptr);
}

// A font file that never ends (a device) is refused after a bounded read.
TEST(FontTest, AnEndlessFontFileIsRefused) {
    Font font;
    EXPECT_FALSE(font.load("/dev/zero"));
    EXPECT_NE(font.error().find("larger"), std::string::npos) << font.error();
    EXPECT_TRUE(font.empty());
}

// The installed Japanese font has a glyph for every character the system's
// texts need: ASCII, half-width katakana and the CP932-only ～ and －.
TEST(FontTest, InstalledFontCoversTheSystemsCharacters) {
    if (!std::filesystem::exists(QUILLON_DEFAULT_FONT)) GTEST_SKIP() << "no " QUILLON_DEFAULT_FONT;
    Font font;
    ASSERT_TRUE(font.load(QUILLON_DEFAULT_FONT)) << font.error();
    for (int b = 0x20; b < 0x7F; ++b)
        EXPECT_NE(font.singleByte(static_cast<std::uint8_t>(b)), nullptr) << b;
    for (int b = 0xA1; b <= 0xDF; ++b)
        EXPECT_NE(font.singleByte(static_cast<std::uint8_t>(b)), nullptr) << b;
    const std::uint8_t pairs[][2] = {
        {0x81, 0x60}, {0x81, 0x7C}, {0x95, 0x5C}, {0x8E, 0xA6}, {0x82, 0xA0}};
    for (const auto& p : pairs) {
        const Glyph* g = font.doubleByte(p[0], p[1]);
        ASSERT_NE(g, nullptr) << std::hex << int{p[0]} << " " << int{p[1]};
        EXPECT_EQ(g->width, 16);
    }
}

}  // namespace
}  // namespace quillon
