// The graphics screen: the index bit exchange of the palette, plane layout, open, close and clear.
#include "platform/machine/graphics_port.h"

#include <gtest/gtest.h>

#include <functional>

namespace quillon {
namespace {

// Sets pixel (x, y) to colour index k the way the cel renderer writes it:
// bit 0 in A800h, bit 1 in B800h, bit 2 in B000h, bit 3 in E000h.
void drawIndex(GraphicsPort& g, int x, int y, int k) {
    const int offset = y * GraphicsPort::bytesPerLine + x / 8;
    const auto mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
    const Plane planeOfBit[4] = {Plane::A800, Plane::B800, Plane::B000, Plane::E000};
    for (int bit = 0; bit < 4; ++bit) {
        std::uint8_t& byte = g.plane(planeOfBit[bit])[offset];
        // Clearing matters as much as setting: index bits left from an earlier drawing would
        // otherwise mix into k. The other seven pixels of the byte keep their values.
        byte = static_cast<std::uint8_t>(((k >> bit) & 1) != 0 ? (byte | mask) : (byte & ~mask));
    }
    g.touch();
}

TEST(GraphicsPort, EachIndexShowsTheColourGivenForIt) {
    GraphicsPort g;
    ASSERT_TRUE(g.open());
    for (int k = 0; k < 16; ++k) g.setPaletteEntry(k, k, 15 - k, k / 2);
    for (int k = 0; k < 16; ++k) {
        // The step of 37 is odd, so x % 8 takes all eight bit positions, and the largest point,
        // (558, 301), still lies on the screen.
        const int x = k * 37 + 3;
        const int y = k * 20 + 1;
        drawIndex(g, x, y, k);
        EXPECT_EQ(g.indexAt(x, y), k);
        const Rgb4 expected{static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(15 - k),
                            static_cast<std::uint8_t>(k / 2)};
        // Two exchanges must cancel here. Index 2 is drawn into B800h, which reads back as
        // hardware index 4, and setPaletteEntry(2, ...) programs entry 4 as well. With only one of
        // them, index 2 would show the colour given for index 4.
        EXPECT_EQ(g.hardwareEntry(g.hardwareIndexAt(x, y)), expected) << "index " << k;
    }
}

TEST(GraphicsPort, IndexProgramsTheHardwareEntryWithBitsOneAndTwoExchanged) {
    // For example 10 = 1010b becomes 1100b = 12, while 6 = 0110b stays 6 because its bits 1 and 2
    // are equal.
    const int expected[16] = {0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15};
    for (int k = 0; k < 16; ++k) {
        GraphicsPort g;
        std::array<Rgb4, 16> before;
        for (int hw = 0; hw < 16; ++hw) before[hw] = g.hardwareEntry(hw);
        g.setPaletteEntry(k, 1, 2, 3);
        for (int hw = 0; hw < 16; ++hw) {
            // Exactly one entry changes.
            if (hw == expected[k]) {
                EXPECT_EQ(g.hardwareEntry(hw), (Rgb4{1, 2, 3})) << k;
            } else {
                EXPECT_EQ(g.hardwareEntry(hw), before[hw]) << k << " changed " << hw;
            }
        }
    }
}

TEST(GraphicsPort, PaletteIgnoresBadIndexesAndKeepsLargeLevels) {
    GraphicsPort g;
    // Entries 0 and 15 are where -1 and 16 would land if they were clamped or wrapped instead of
    // ignored. The bit exchange leaves both numbers as they are.
    const Rgb4 entry0 = g.hardwareEntry(0);
    const Rgb4 entry15 = g.hardwareEntry(15);
    g.setPaletteEntry(-1, 9, 9, 9);
    g.setPaletteEntry(16, 9, 9, 9);
    EXPECT_EQ(g.hardwareEntry(0), entry0);
    EXPECT_EQ(g.hardwareEntry(15), entry15);
    g.setPaletteEntry(1, 20, -3, 15);
    // A negative level becomes 0, but 20 is stored unchanged, so code that shows the colour has to
    // limit it.
    EXPECT_EQ(g.hardwareEntry(1), (Rgb4{20, 0, 15}));
}

TEST(GraphicsPort, PlaneBytesHoldEightPixelsLeftmostInBitSeven) {
    GraphicsPort g;
    g.plane(Plane::A800)[0] = 0x80;
    g.plane(Plane::B000)[1] = 0x01;                               // pixel 15 of line 0
    g.plane(Plane::E000)[2 * GraphicsPort::bytesPerLine] = 0x40;  // pixel 1 of line 2
    EXPECT_EQ(g.hardwareIndexAt(0, 0), 1);
    EXPECT_EQ(g.hardwareIndexAt(1, 0), 0);
    EXPECT_EQ(g.hardwareIndexAt(15, 0), 2);
    EXPECT_EQ(g.hardwareIndexAt(1, 2), 8);
    // Points outside the screen read as index 0; row 400 is the first one below it.
    EXPECT_EQ(g.hardwareIndexAt(-1, 0), 0);
    EXPECT_EQ(g.hardwareIndexAt(0, 400), 0);
}

TEST(GraphicsPort, OpenCloseAndClear) {
    GraphicsPort g;
    EXPECT_FALSE(g.isOpen());
    // A byte set before opening makes the zero below proof of clearing.
    g.plane(Plane::B800)[100] = 0xFF;
    ASSERT_TRUE(g.open());  // opening clears the page
    EXPECT_TRUE(g.isOpen());
    EXPECT_EQ(g.plane(Plane::B800)[100], 0);

    // Index 15 sets the pixel in all four planes.
    drawIndex(g, 639, 399, 15);
    g.close();  // memory stays, graphics mode ends
    EXPECT_FALSE(g.isOpen());
    EXPECT_EQ(g.indexAt(639, 399), 15);
    g.clear();
    for (const Plane p : {Plane::A800, Plane::B000, Plane::B800, Plane::E000}) {
        EXPECT_EQ(g.plane(p)[GraphicsPort::planeSize - 1], 0);
    }

    GraphicsPort refused;
    refused.setOpenFails(true);
    EXPECT_FALSE(refused.open());
    EXPECT_FALSE(refused.isOpen());
}

TEST(GraphicsPort, EveryChangeAdvancesTheGeneration) {
    const std::function<void(GraphicsPort&)> changes[] = {
        [](GraphicsPort& g) { g.open(); },  [](GraphicsPort& g) { g.close(); },
        [](GraphicsPort& g) { g.clear(); }, [](GraphicsPort& g) { g.setPaletteEntry(3, 1, 1, 1); },
        [](GraphicsPort& g) { g.touch(); },
    };
    // Each change gets a fresh port, and even closing an unopened screen must count.
    for (const auto& change : changes) {
        GraphicsPort g;
        const auto before = g.generation();
        change(g);
        EXPECT_NE(g.generation(), before);
    }
}

}  // namespace
}  // namespace quillon
