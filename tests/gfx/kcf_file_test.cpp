// The palette file reader: the headerless form, the header of 12 or 24 bits, and bad files.
#include "gfx/kcf_file.h"

#include <unistd.h>

#include "gfx/gfx_fixture.h"

namespace quillon::test {
namespace {

using KcfFileTest = GfxFixture;

TEST_F(KcfFileTest, EachFormAndEachBadFile) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        int result;
        int bits = 0, colours = 0, palettes = 0;
        // Palette 0, colour 1 and the last colour of the last palette read.
        KcfPalettes::Levels first{}, last{};
    };
    std::vector<std::uint8_t> old(320);
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> twelve(2 * 16 * 3);
    for (std::size_t i = 0; i < twelve.size(); ++i) twelve[i] = static_cast<std::uint8_t>(i + 1);
    std::vector<std::uint8_t> wide(3 * 256 * 12);
    for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<std::uint8_t>(i * 7);
    std::vector<std::uint8_t> oldLonger = old;
    oldLonger.resize(512, 0xEE);
    const Case cases[] = {
        // Colour 1 of the old form: bytes 2, 3 = red 0, blue 2, green 3.
        {"old 320 bytes", old, 0, 12, 16, 10, {0, 3, 2}, {0x3E >> 4, 0x3F, 0x3E & 15}},
        {"old 512 bytes: ten palettes", oldLonger, 0, 12, 16, 10, {0, 3, 2}, {3, 0x3F, 14}},
        {"12 bits, 3 palettes",
         kissKcf(12, 16, 3, twelve),
         0,
         12,
         16,
         3,
         {0, 4, 3},
         {0x5F >> 4, 0x60, 0x5F & 15}},
        // 12 palettes in the file: the first ten are read.
        {"24 bits, 256 colours",
         kissKcf(24, 256, 12, wide),
         0,
         24,
         256,
         10,
         {21, 28, 35},
         {static_cast<std::uint8_t>((3 * 2559) * 7), static_cast<std::uint8_t>((3 * 2559 + 1) * 7),
          static_cast<std::uint8_t>((3 * 2559 + 2) * 7)}},
        {"old 319 bytes", std::vector<std::uint8_t>(old.begin(), old.end() - 1), 100},
        {"empty", {}, 100},
        {"12 bits, a byte short", kissKcf(12, 16, 3, {twelve.begin(), twelve.end() - 1}), 100},
        {"header only", kissKcf(24, 16, 1, {}), 100},
        {"unknown mark",
         [] {
             auto k = kissKcf(24, 1, 1, {1, 2, 3});
             k[4] = 0x20;
             return k;
         }(),
         11},
        {"16 bits a colour", kissKcf(16, 1, 1, {1, 2}), 11},
        {"no colours", kissKcf(24, 0, 1, {}), 11},
        {"257 colours", kissKcf(24, 257, 1, std::vector<std::uint8_t>(771)), 11},
        {"no palettes", kissKcf(24, 16, 0, std::vector<std::uint8_t>(48)), 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes("T.KCF", c.bytes);
        KcfPalettes p;
        p.colours = 99;  // changes only on success
        ASSERT_EQ(readKcf(files, "T.KCF", p), c.result);
        if (c.result != 0) {
            EXPECT_EQ(p.colours, 99);
            continue;
        }
        EXPECT_EQ(p.bitsPerColour, c.bits);
        EXPECT_EQ(p.colours, c.colours);
        EXPECT_EQ(p.palettes, c.palettes);
        auto same = [](const KcfPalettes::Levels& a, const KcfPalettes::Levels& b) {
            return a.red == b.red && a.green == b.green && a.blue == b.blue;
        };
        EXPECT_TRUE(same(p.at(0, 1), c.first));
        EXPECT_TRUE(same(p.at(c.palettes - 1, c.colours - 1), c.last));
    }
}

// A palette number the file does not have gives its first palette.
TEST_F(KcfFileTest, PaletteBeyondTheFileGivesTheFirst) {
    writeBytes("T.KCF", kissKcf(24, 1, 2, {10, 20, 30, 40, 50, 60}));
    KcfPalettes p;
    ASSERT_EQ(readKcf(files, "T.KCF", p), 0);
    EXPECT_EQ(p.at(1, 0).red, 40);
    for (int g : {2, 9, -1}) EXPECT_EQ(p.at(g, 0).red, 10) << g;
}

// A 1 GiB file is read only as far as the palettes kept.
TEST_F(KcfFileTest, HugeFileIsNotReadWhole) {
    writeBytes("HUGE.KCF", kissKcf(24, 256, 65535, std::vector<std::uint8_t>(768, 5)));
    ASSERT_EQ(::truncate(path("HUGE.KCF").c_str(), off_t{1} << 30), 0);
    KcfPalettes p;
    // 65535 palettes of 768 bytes are 48 MiB: the file holds them; ten are read.
    ASSERT_EQ(readKcf(files, "HUGE.KCF", p), 0);
    EXPECT_EQ(p.palettes, 10);
    EXPECT_EQ(p.levels.size(), 2560u);
}

}  // namespace
}  // namespace quillon::test
