// The palette bank: reading KCF files, applying a group with the brightness divisor, the colours
// seen.
#include "gfx/palette_bank.h"

#include <filesystem>

#include "gfx/cel_renderer.h"
#include "gfx/gfx_fixture.h"
#include "platform/picture/frame.h"

namespace quillon::test {
namespace {

class PaletteBankTest : public GfxFixture {
  protected:
    PaletteBank bank{graphics, files};

    // A KCF file whose colour c of group g has red (g + c) & 15, green c, blue 15 - c.
    static std::vector<std::uint8_t> kcf(std::size_t size) {
        std::vector<std::uint8_t> out = oldKcf([](int g, int c) {
            return std::array<int, 3>{(g + c) & 15, c, 15 - c};
        });
        out.resize(size, 0x77);
        return out;
    }
    // The colour set for index k: the palette entry whose pixels are drawn as k.
    Rgb4 shownFor(int k) const {
        const int hw = (k & 9) | ((k & 2) << 1) | ((k & 4) >> 1);
        return graphics.hardwareEntry(hw);
    }
};

TEST_F(PaletteBankTest, ReadsRedBlueThenGreenForEveryGroupAndColour) {
    for (std::size_t size : {std::size_t{320}, std::size_t{400}}) {
        SCOPED_TRACE(size);
        writeBytes("A.KCF", kcf(size));
        ASSERT_EQ(bank.load("A.KCF"), 0);
        for (int g = 0; g < 10; ++g) {
            for (int c = 0; c < 16; ++c) {
                const PaletteBank::Color& col = bank.color(g, c);
                ASSERT_EQ(col.red, (g + c) & 15) << g << "/" << c;
                ASSERT_EQ(col.green, c) << g << "/" << c;
                ASSERT_EQ(col.blue, 15 - c) << g << "/" << c;
            }
        }
    }
}

TEST_F(PaletteBankTest, ApplyDividesEveryLevelByTheDivisor) {
    std::vector<std::uint8_t> bytes(320, 0);
    bytes[0] = 0xF0;               // group 0, colour 0: red 15, blue 0
    bytes[1] = 0x0F;               // green 15
    bytes[32 * 3 + 2 * 5] = 0x31;  // group 3, colour 5: red 3, blue 1
    bytes[32 * 3 + 2 * 5 + 1] = 0x0E;
    writeBytes("B.KCF", bytes);
    ASSERT_EQ(bank.load("B.KCF"), 0);
    EXPECT_EQ(bank.color(0, 0).red, 15);
    EXPECT_EQ(bank.color(0, 0).green, 15);
    EXPECT_EQ(bank.color(0, 0).blue, 0);

    struct Case {
        int group, index, divisor;
        Rgb4 want;
    };
    const Case cases[] = {
        {0, 0, 2, {7, 7, 0}},
        {0, 0, 1, {15, 15, 0}},
        {3, 5, 2, {1, 7, 0}},
        {3, 5, 1, {3, 14, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "group " << c.group << " divisor " << c.divisor);
        bank.apply(c.group, c.divisor);
        EXPECT_EQ(shownFor(c.index), c.want);
    }
    // A divisor of 0, or a group outside 0-9, changes nothing.
    bank.apply(0, 1);
    const auto generation = graphics.generation();
    bank.apply(0, 0);
    bank.apply(10, 1);
    bank.apply(-1, 1);
    EXPECT_EQ(graphics.generation(), generation);
    EXPECT_EQ(shownFor(0), (Rgb4{15, 15, 0}));
}

// A short file fails with 100 and leaves the bank as it was: before, it
// overwrote the bank with the colours it reached and black for the rest, and
// those showed at the next INS or digit key.
TEST_F(PaletteBankTest, ShortFileGivesHundredAndLeavesTheBankAsItWas) {
    writeBytes("FULL.KCF", kcf(320));
    ASSERT_EQ(bank.load("FULL.KCF"), 0);
    const std::pair<const char*, std::vector<std::uint8_t>> shortFiles[] = {
        {"SHORT.KCF", {0x12, 0x03, 0x45}},
        {"ALMOST.KCF", kcf(319)},
        {"EMPTY.KCF", {}},
    };
    for (const auto& [name, bytes] : shortFiles) {
        SCOPED_TRACE(name);
        writeBytes(name, bytes);
        EXPECT_EQ(bank.load(name), 100);
        for (int g = 0; g < 10; ++g) {
            for (int c = 0; c < 16; ++c) {
                const PaletteBank::Color col = bank.color(g, c);
                ASSERT_EQ(col.red, (g + c) & 15) << g << "/" << c;
                ASSERT_EQ(col.green, c) << g << "/" << c;
                ASSERT_EQ(col.blue, 15 - c) << g << "/" << c;
            }
        }
    }
}

TEST_F(PaletteBankTest, FileThatCannotBeOpenedLeavesTheBankAsItWas) {
    writeBytes("FULL.KCF", kcf(320));
    ASSERT_EQ(bank.load("FULL.KCF"), 0);
    std::filesystem::create_directory(path("SUB"));
    writeBytes("SUB/X.KCF", kcf(320));
    EXPECT_EQ(bank.load("MISSING.KCF"), 2);
    EXPECT_EQ(bank.load(""), 2);
    EXPECT_NE(bank.load("SUB/X.KCF"), 0);
    EXPECT_NE(bank.load("../X.KCF"), 0);
    EXPECT_EQ(bank.color(2, 7).red, 9);
    EXPECT_EQ(bank.color(2, 7).green, 7);
}

TEST_F(PaletteBankTest, ReadOnlyFileLoadsAndStaysReadOnly) {
    writeBytes("RO.KCF", kcf(320));
    std::filesystem::permissions(path("RO.KCF"), std::filesystem::perms::owner_read);
    const std::int64_t changed = changeTimeOf(path("RO.KCF"));
    EXPECT_EQ(bank.load("RO.KCF"), 0);
    EXPECT_EQ(bank.color(1, 1).red, 2);
    EXPECT_EQ(modeOf(path("RO.KCF")), 0400u);
    EXPECT_EQ(changeTimeOf(path("RO.KCF")), changed) << "the mode was never touched";
}

// The whole path from file to monitor: a pixel the renderer drew as colour
// k shows, in the frame, the colour the KCF gives for k (bits 1 and 2 of
// the index are exchanged on the way to the hardware palette).
TEST_F(PaletteBankTest, PixelDrawnAsColourKShowsTheColourGivenForK) {
    std::vector<std::uint8_t> bytes(320, 0);
    for (int k = 0; k < 16; ++k) {
        bytes[2 * k] = static_cast<std::uint8_t>((k << 4) | ((k * 7) & 15));  // red k, blue 7k
        bytes[2 * k + 1] = static_cast<std::uint8_t>(15 - k);                 // green 15 - k
    }
    writeBytes("P.KCF", bytes);
    ASSERT_EQ(bank.load("P.KCF"), 0);
    bank.apply(0, 1);
    std::vector<int> row(16);
    for (int k = 0; k < 16; ++k) row[k] = k;
    writeBytes("K.CEL", celFile(16, 1, {row}));
    CelRenderer renderer(graphics, files, bank);
    ASSERT_EQ(renderer.draw("K.CEL", DisplayCorner::upperLeft), 0);
    Frame frame;
    composeGraphics(graphics, frame);
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k);
        const std::uint8_t* p = &frame.rgb[static_cast<std::size_t>(k * 3)];
        EXPECT_EQ(p[0], 17 * k);
        EXPECT_EQ(p[1], 17 * (15 - k));
        EXPECT_EQ(p[2], 17 * ((k * 7) & 15));
    }
}

// With no palette file read (none found, or it failed), applying a group
// changes nothing: it used to set every colour black.
TEST_F(PaletteBankTest, ApplyWithoutAPaletteFileChangesNothing) {
    const Rgb4 before = shownFor(7);
    const std::uint64_t generation = graphics.generation();
    writeBytes("SHORT.KCF", kcf(100));
    EXPECT_EQ(bank.load("SHORT.KCF"), 100);
    EXPECT_EQ(bank.load("MISSING.KCF"), 2);
    for (int group : {0, 3}) {
        for (int divisor : {1, 2}) bank.apply(group, divisor);
    }
    EXPECT_EQ(graphics.generation(), generation);
    EXPECT_EQ(shownFor(7), before);
    EXPECT_NE(before, (Rgb4{0, 0, 0}));
}

// Each palette file is read once: select takes the kept colours, load reads afresh.
TEST_F(PaletteBankTest, SelectKeepsWhatWasReadLoadReadsAgain) {
    writeBytes("A.KCF", kcf(320));
    writeBytes("B.KCF", kissKcf(24, 16, 1, std::vector<std::uint8_t>(48, 0x40)));
    ASSERT_EQ(bank.select("A.KCF"), 0);
    ASSERT_EQ(bank.select("b.kcf"), 0);
    EXPECT_EQ(bank.color(0, 3).red, 0x40);
    std::filesystem::remove(path("A.KCF"));
    ASSERT_EQ(bank.select("a.KCF"), 0);  // kept, not read again
    EXPECT_EQ(bank.color(2, 7).red, 9);
    writeBytes("B.KCF", kissKcf(24, 16, 1, std::vector<std::uint8_t>(48, 0x50)));
    ASSERT_EQ(bank.select("B.KCF"), 0);
    EXPECT_EQ(bank.color(0, 3).red, 0x40);
    ASSERT_EQ(bank.load("B.KCF"), 0);
    EXPECT_EQ(bank.color(0, 3).red, 0x50);
    EXPECT_EQ(bank.load("A.KCF"), 2);
    EXPECT_EQ(bank.color(0, 3).red, 0x50);  // a failed load leaves the bank as it was
}

// Two palette files whose names differ only in a trail byte ('q' in 子, 'Q' in
// 参) are two files: each select shows the file's own colours.
TEST_F(PaletteBankTest, NamesDifferingInATrailByteAreTwoFiles) {
    writeBytes("子.KCF", kissKcf(24, 16, 1, std::vector<std::uint8_t>(48, 0x40)));
    writeBytes("参.KCF", kissKcf(24, 16, 1, std::vector<std::uint8_t>(48, 0x50)));
    ASSERT_EQ(bank.select("\x8E\x71.KCF"), 0);
    EXPECT_EQ(bank.color(0, 3).red, 0x40);
    ASSERT_EQ(bank.select("\x8E\x51.kcf"), 0);
    EXPECT_EQ(bank.color(0, 3).red, 0x50);
    ASSERT_EQ(bank.select("\x8E\x71.kcf"), 0);  // kept under its own name
    EXPECT_EQ(bank.color(0, 3).red, 0x40);
}

}  // namespace
}  // namespace quillon::test
