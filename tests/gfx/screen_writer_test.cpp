// The screen writer's whole-row writes against a plain one pixel at a time, at every place in a
// plane byte, over a screen already full of pixels.
#include "gfx/screen_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/machine/graphics_port.h"

namespace quillon::test {
namespace {

// The plane holding bit n of a pixel's colour in the 16-colour mode.
constexpr std::array<Plane, 4> planeOfBit = {Plane::A800, Plane::B800, Plane::B000, Plane::E000};

// One pixel of the 16-colour mode set, bit by bit.
void setPlanePixel(GraphicsPort& g, int x, int y, unsigned colour) {
    const std::size_t at = static_cast<std::size_t>(y * GraphicsPort::bytesPerLine + x / 8);
    const auto bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
    for (int b = 0; b < 4; ++b) {
        std::uint8_t& byte = g.plane(planeOfBit[b])[at];
        byte = static_cast<std::uint8_t>(((colour >> b) & 1) != 0 ? byte | bit : byte & ~bit);
    }
}

// What the planes and the 256-colour memory hold.
struct Memory {
    std::array<std::vector<std::uint8_t>, 5> bytes;
    bool operator==(const Memory&) const = default;
};
Memory memoryOf(const GraphicsPort& g) {
    Memory m;
    for (int p = 0; p < 4; ++p) {
        const std::uint8_t* plane = g.plane(static_cast<Plane>(p));
        m.bytes[p].assign(plane, plane + GraphicsPort::planeSize);
    }
    m.bytes[4].assign(g.pixels(), g.pixels() + GraphicsPort::pixelCount);
    return m;
}

// Two screens full of the same noise: one for the writer, one for the plain reference.
struct Screens {
    GraphicsPort fast, plain;
    explicit Screens(std::mt19937& rng) {
        fast.open();
        for (int p = 0; p < 4; ++p) {
            for (int i = 0; i < GraphicsPort::planeSize; ++i) {
                fast.plane(static_cast<Plane>(p))[i] = static_cast<std::uint8_t>(rng());
            }
        }
        for (int i = 0; i < GraphicsPort::pixelCount; ++i) {
            fast.pixels()[i] = static_cast<std::uint8_t>(rng());
        }
        plain = fast;
    }
};

// Rectangles that start at each place of a plane byte and end at each, wider
// than a 64-pixel group and narrower than one byte, out to the right edge.
std::vector<PixelRect> rectangles() {
    std::vector<PixelRect> out;
    for (int x : {0, 1, 3, 7, 8, 13, 320, 575, 600, 639}) {
        for (int width : {1, 5, 8, 9, 31, 32, 33, 63, 64, 65, 100, 640}) {
            out.push_back({x, 17, std::min(width, GraphicsPort::width - x), 3});
        }
    }
    return out;
}

// Palette numbers below `limit`, about one in four of them 0.
std::vector<std::uint8_t> numbersFor(const PixelRect& r, unsigned limit, std::mt19937& rng) {
    std::vector<std::uint8_t> n(static_cast<std::size_t>(r.width) * r.height);
    for (std::uint8_t& v : n) v = static_cast<std::uint8_t>(rng() % 4 == 0 ? 0 : rng() % limit);
    return n;
}

TEST(ScreenWriter, PlanesTakeEveryNumberButZeroAsOnePixelAtATime) {
    std::mt19937 rng(26);
    for (const PixelRect& r : rectangles()) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << " width " << r.width);
        const std::vector<std::uint8_t> numbers = numbersFor(r, 16, rng);
        // The same pixels as the rows of a 4-bit cel, two a byte, the high
        // nibble left; the unused low nibble of an odd row's last byte is noise.
        const std::size_t rowBytes = static_cast<std::size_t>(r.width + 1) / 2;
        std::vector<std::uint8_t> nibbles(rowBytes * r.height);
        for (int y = 0; y < r.height; ++y) {
            for (std::size_t b = 0; b < rowBytes; ++b) {
                const std::size_t i = static_cast<std::size_t>(y) * r.width + 2 * b;
                const unsigned right = 2 * b + 1 < static_cast<std::size_t>(r.width)
                                           ? numbers[i + 1]
                                           : static_cast<unsigned>(rng() % 16);
                nibbles[y * rowBytes + b] = static_cast<std::uint8_t>(numbers[i] << 4 | right);
            }
        }
        Screens s(rng);
        GraphicsPort fromNibbles = s.fast;
        writeNumbersToPlanes(s.fast, r, numbers.data());
        writeNibblesToPlanes(fromNibbles, r, nibbles.data(), rowBytes);
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                const unsigned v = numbers[static_cast<std::size_t>(y) * r.width + x];
                if (v != 0) setPlanePixel(s.plain, r.x + x, r.y + y, v);
            }
        }
        EXPECT_TRUE(memoryOf(s.fast) == memoryOf(s.plain));
        EXPECT_TRUE(memoryOf(fromNibbles) == memoryOf(s.plain)) << "from the packed rows";
    }
}

TEST(ScreenWriter, PixelsTakeEveryNumberButZeroAndWipesClearOnlyTheRectangle) {
    std::mt19937 rng(19);
    for (const PixelRect& r : rectangles()) {
        SCOPED_TRACE(testing::Message() << "x " << r.x << " width " << r.width);
        const std::vector<std::uint8_t> numbers = numbersFor(r, 256, rng);
        Screens s(rng);
        writeNumbersToPixels(s.fast, r, numbers.data());
        for (int y = 0; y < r.height; ++y) {
            for (int x = 0; x < r.width; ++x) {
                const std::uint8_t v = numbers[static_cast<std::size_t>(y) * r.width + x];
                if (v != 0) s.plain.pixels()[(r.y + y) * GraphicsPort::width + r.x + x] = v;
            }
        }
        EXPECT_TRUE(memoryOf(s.fast) == memoryOf(s.plain));

        for (GraphicsMode mode :
             {GraphicsMode::sixteenColours, GraphicsMode::twoHundredFiftySixColours}) {
            Screens w(rng);
            w.fast.setMode(mode);
            w.plain.setMode(mode);
            wipeRect(w.fast, r);
            for (int y = r.y; y < r.y + r.height; ++y) {
                for (int x = r.x; x < r.x + r.width; ++x) {
                    if (mode == GraphicsMode::sixteenColours) {
                        setPlanePixel(w.plain, x, y, 0);
                    } else {
                        w.plain.pixels()[y * GraphicsPort::width + x] = 0;
                    }
                }
            }
            EXPECT_TRUE(memoryOf(w.fast) == memoryOf(w.plain));
        }
    }
}

TEST(ScreenWriter, NibblesUnpackFromAnyPixelOfARow) {
    std::vector<std::uint8_t> row(40);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = static_cast<std::uint8_t>(i * 37 + 5);
    for (int first : {0, 1, 2, 31}) {
        for (int count : {0, 1, 32, 33, 80 - first}) {
            std::vector<std::uint8_t> out(static_cast<std::size_t>(count));
            unpackNibbles(row.data(), first, count, out.data());
            for (int i = 0; i < count; ++i) {
                const int p = first + i;
                const int expected = (p & 1) != 0 ? row[p / 2] & 15 : row[p / 2] >> 4;
                ASSERT_EQ(out[i], expected) << "first " << first << " pixel " << i;
            }
        }
    }
}

}  // namespace
}  // namespace quillon::test
