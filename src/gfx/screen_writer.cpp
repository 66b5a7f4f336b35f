// Writes pixels into the graphics memory of either mode and wipes rectangles of it.
#include "gfx/screen_writer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/graphics_port.h"

namespace quillon {

namespace {

constexpr int screenColumns = GraphicsPort::bytesPerLine;  // 80

// For one byte of pixel data (two pixels, the high nibble left) at place n
// (0-3) of a group of four bytes, the two bits each plane gets at their
// place in the plane byte, one plane per byte of the result: byte 0 for
// plane A800h (bit 0 of the colour), byte 1 for B800h (bit 1), byte 2 for
// B000h (bit 2), byte 3 for E000h (bit 3). A plane byte is the OR of the
// four places' bits, so a group of eight pixels takes four look-ups.
constexpr std::array<std::array<std::uint32_t, 256>, 4> makeSpreadTables() {
    std::array<std::array<std::uint32_t, 256>, 4> t{};
    for (unsigned v = 0; v < 256; ++v) {
        const unsigned left = v >> 4, right = v & 15;
        std::uint32_t packed = 0;
        for (unsigned bit = 0; bit < 4; ++bit) {
            const unsigned two = (((left >> bit) & 1) << 1) | ((right >> bit) & 1);
            packed |= two << (8 * bit);
        }
        for (unsigned place = 0; place < 4; ++place) t[place][v] = packed << (6 - 2 * place);
    }
    return t;
}
constexpr std::array<std::array<std::uint32_t, 256>, 4> spread = makeSpreadTables();

// The plane that holds bit n of a pixel's colour, for n = 0 to 3.
constexpr std::array<Plane, 4> planeOfBit = {Plane::A800, Plane::B800, Plane::B000, Plane::E000};

// The planes holding bits 0 to 3 of a colour.
std::array<std::uint8_t*, 4> planesByBit(GraphicsPort& graphics) {
    std::array<std::uint8_t*, 4> planes{};
    for (int bit = 0; bit < 4; ++bit) planes[bit] = graphics.plane(planeOfBit[bit]);
    return planes;
}

// Stores a group's four plane bytes at one offset.
inline void storeGroup(const std::array<std::uint8_t*, 4>& planes, std::size_t offset,
                       std::uint32_t packed) {
    planes[0][offset] = static_cast<std::uint8_t>(packed);
    planes[1][offset] = static_cast<std::uint8_t>(packed >> 8);
    planes[2][offset] = static_cast<std::uint8_t>(packed >> 16);
    planes[3][offset] = static_cast<std::uint8_t>(packed >> 24);
}

}  // namespace

void writePackedRows(GraphicsPort& graphics, int column, int line, int columns, int lines,
                     const std::uint8_t* src, std::size_t srcRowBytes) {
    const std::array<std::uint8_t*, 4> planes = planesByBit(graphics);
    // Byte columns whose four bytes lie wholly inside a row, and the one
    // after them that the row's last bytes only partly fill.
    const int whole = std::min(columns, static_cast<int>(srcRowBytes / 4));
    for (int r = 0; r < lines; ++r) {
        const std::uint8_t* g = src + static_cast<std::size_t>(r) * srcRowBytes;
        std::size_t offset = static_cast<std::size_t>((line + r) * screenColumns + column);
        for (int c = 0; c < whole; ++c, g += 4, ++offset) {
            storeGroup(planes, offset,
                       spread[0][g[0]] | spread[1][g[1]] | spread[2][g[2]] | spread[3][g[3]]);
        }
        for (int c = whole; c < columns; ++c, ++offset) {
            std::uint8_t tail[4] = {0, 0, 0, 0};
            const std::size_t from = static_cast<std::size_t>(4 * c);
            if (from < srcRowBytes) {
                std::memcpy(tail, src + static_cast<std::size_t>(r) * srcRowBytes + from,
                            std::min<std::size_t>(4, srcRowBytes - from));
            }
            storeGroup(
                planes, offset,
                spread[0][tail[0]] | spread[1][tail[1]] | spread[2][tail[2]] | spread[3][tail[3]]);
        }
    }
}

void writeNumbersToPlanes(GraphicsPort& graphics, const PixelRect& rect,
                          const std::uint8_t* numbers) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const std::array<std::uint8_t*, 4> planes = planesByBit(graphics);
    const int first = rect.x / 8;
    const int last = (rect.x + rect.width - 1) / 8;
    for (int r = 0; r < rect.height; ++r) {
        const std::uint8_t* row = numbers + static_cast<std::size_t>(r) * rect.width;
        const std::size_t lineStart = static_cast<std::size_t>((rect.y + r) * screenColumns);
        for (int c = first; c <= last; ++c) {
            std::uint8_t mask = 0;
            std::uint8_t bits[4] = {0, 0, 0, 0};
            for (int px = std::max(8 * c, rect.x); px < std::min(8 * c + 8, rect.x + rect.width);
                 ++px) {
                const std::uint8_t n = row[px - rect.x];
                if (n == 0) continue;
                const auto m = static_cast<std::uint8_t>(0x80 >> (px & 7));
                mask |= m;
                for (int bit = 0; bit < 4; ++bit) {
                    if ((n >> bit) & 1) bits[bit] |= m;
                }
            }
            if (mask == 0) continue;
            for (int bit = 0; bit < 4; ++bit) {
                std::uint8_t& b = planes[bit][lineStart + static_cast<std::size_t>(c)];
                b = static_cast<std::uint8_t>((b & ~mask) | bits[bit]);
            }
        }
    }
}

void writeNumbersToPixels(GraphicsPort& graphics, const PixelRect& rect,
                          const std::uint8_t* numbers) {
    std::uint8_t* memory = graphics.pixels();
    for (int r = 0; r < rect.height; ++r) {
        const std::uint8_t* row = numbers + static_cast<std::size_t>(r) * rect.width;
        std::uint8_t* to =
            memory + static_cast<std::size_t>((rect.y + r) * GraphicsPort::width + rect.x);
        for (int i = 0; i < rect.width; ++i) {
            if (row[i] != 0) to[i] = row[i];
        }
    }
}

void wipeRect(GraphicsPort& graphics, const PixelRect& rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    if (graphics.mode() == GraphicsMode::twoHundredFiftySixColours) {
        for (int r = 0; r < rect.height; ++r) {
            std::uint8_t* to = graphics.pixels() + static_cast<std::size_t>(
                                                       (rect.y + r) * GraphicsPort::width + rect.x);
            std::fill(to, to + rect.width, std::uint8_t{0});
        }
        return;
    }
    const std::array<std::uint8_t*, 4> planes = planesByBit(graphics);
    for (int r = 0; r < rect.height; ++r) {
        for (int px = rect.x; px < rect.x + rect.width; ++px) {
            const std::size_t at = static_cast<std::size_t>((rect.y + r) * screenColumns + px / 8);
            const auto keep = static_cast<std::uint8_t>(~(0x80 >> (px & 7)));
            for (std::uint8_t* p : planes) p[at] &= keep;
        }
    }
}

}  // namespace quillon
