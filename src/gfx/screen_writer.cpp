// Writes pixels into the graphics memory of either mode and wipes rectangles of it.
#include "gfx/screen_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/machine/graphics_port.h"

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

#if defined(__SSE2__)
// Four byte columns (16 bytes, 32 pixels) into the four planes with SSE2,
// no table: the nibbles are spread one pixel a byte, each group of eight
// pixels in reverse order (so that the leftmost pixel lands on bit 7), and
// for each plane the colour bit is shifted to the top of its byte and the
// sixteen top bits taken at once.
inline void fourColumns(const std::uint8_t* src, std::uint8_t* bit0, std::uint8_t* bit1,
                        std::uint8_t* bit2, std::uint8_t* bit3) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i hi = _mm_and_si128(_mm_srli_epi16(x, 4), nibble);
    const __m128i lo = _mm_and_si128(x, nibble);
    // (right, left) pairs, then the four pairs of each eight pixels reversed:
    // lane m holds pixel 7 - m of its group of eight.
    auto reversed = [](__m128i pairs) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pairs, 0x1B), 0x1B);
    };
    const __m128i first = reversed(_mm_unpacklo_epi8(lo, hi));   // pixels 0-15
    const __m128i second = reversed(_mm_unpackhi_epi8(lo, hi));  // pixels 16-31
    // The four bytes of one plane: colour bit `bit` moved to bit 7 of each lane.
    auto plane = [&](auto bitShift, std::uint8_t* to) {
        constexpr int shift = 7 - decltype(bitShift)::value;
        const auto a = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_slli_epi64(first, shift)));
        const auto b = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_slli_epi64(second, shift)));
        const std::uint32_t bytes = a | (b << 16);
        std::memcpy(to, &bytes, 4);
    };
    plane(std::integral_constant<int, 0>{}, bit0);
    plane(std::integral_constant<int, 1>{}, bit1);
    plane(std::integral_constant<int, 2>{}, bit2);
    plane(std::integral_constant<int, 3>{}, bit3);
}

#endif

}  // namespace

void writePackedRows(GraphicsPort& graphics, int column, int line, int columns, int lines,
                     const std::uint8_t* src, std::size_t srcRowBytes) {
    const std::array<std::uint8_t*, 4> planes = planesByBit(graphics);
    // Byte columns whose four bytes lie wholly inside a row, and the one
    // after them that the row's last bytes only partly fill.
    const int whole = std::min(columns, static_cast<int>(srcRowBytes / 4));
    for (int r = 0; r < lines; ++r) {
        const std::uint8_t* row = src + static_cast<std::size_t>(r) * srcRowBytes;
        const std::size_t offset = static_cast<std::size_t>((line + r) * screenColumns + column);
        // Local pointers: the four planes and the row do not overlap, and
        // the compiler need not reload them after each byte stored.
        std::uint8_t* __restrict bit0 = planes[0] + offset;
        std::uint8_t* __restrict bit1 = planes[1] + offset;
        std::uint8_t* __restrict bit2 = planes[2] + offset;
        std::uint8_t* __restrict bit3 = planes[3] + offset;
        int c = 0;
#if defined(__SSE2__)
        for (; c + 4 <= whole; c += 4)
            fourColumns(row + 4 * c, bit0 + c, bit1 + c, bit2 + c, bit3 + c);
#endif
        for (; c < columns; ++c) {
            std::uint8_t g[4] = {0, 0, 0, 0};
            const std::size_t from = static_cast<std::size_t>(4 * c);
            if (from < srcRowBytes) {
                std::memcpy(g, row + from, std::min<std::size_t>(4, srcRowBytes - from));
            }
            const std::uint32_t packed =
                spread[0][g[0]] | spread[1][g[1]] | spread[2][g[2]] | spread[3][g[3]];
            bit0[c] = static_cast<std::uint8_t>(packed);
            bit1[c] = static_cast<std::uint8_t>(packed >> 8);
            bit2[c] = static_cast<std::uint8_t>(packed >> 16);
            bit3[c] = static_cast<std::uint8_t>(packed >> 24);
        }
    }
}

void writeNumbersToPlanes(GraphicsPort& graphics, const PixelRect& rect,
                          const std::uint8_t* numbers) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const std::array<std::uint8_t*, 4> planes = planesByBit(graphics);
    for (int r = 0; r < rect.height; ++r) {
        const std::uint8_t* row = numbers + static_cast<std::size_t>(r) * rect.width;
        const std::size_t lineStart = static_cast<std::size_t>((rect.y + r) * screenColumns);
        // One plane byte at a time: the pixels of the row that fall in it
        // shifted in from the right, then moved to their place in the byte.
        for (int i = 0, px = rect.x; i < rect.width;) {
            const int place = px & 7;
            const int n = std::min(8 - place, rect.width - i);
            unsigned mask = 0, b0 = 0, b1 = 0, b2 = 0, b3 = 0;
            for (int k = 0; k < n; ++k) {
                const unsigned v = row[i + k];
                mask = (mask << 1) | (v != 0 ? 1u : 0u);
                b0 = (b0 << 1) | (v & 1);
                b1 = (b1 << 1) | ((v >> 1) & 1);
                b2 = (b2 << 1) | ((v >> 2) & 1);
                b3 = (b3 << 1) | ((v >> 3) & 1);
            }
            const int shift = 8 - place - n;
            const std::size_t at = lineStart + static_cast<std::size_t>(px >> 3);
            const auto keep = static_cast<std::uint8_t>(~(mask << shift));
            const unsigned bits[4] = {b0, b1, b2, b3};
            for (int bit = 0; bit < 4; ++bit) {
                std::uint8_t& b = planes[bit][at];
                b = static_cast<std::uint8_t>((b & keep) | (bits[bit] << shift));
            }
            i += n;
            px += n;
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
