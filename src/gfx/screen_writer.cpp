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
// Sixteen bytes of 4-bit pixels (32 pixels, the high nibble left) spread one
// pixel a byte, each group of eight pixels in reverse order, so that the
// leftmost pixel lands on bit 7 of a plane byte: lane m of `first` holds
// pixel 7 - m of its group of eight among pixels 0-15, `second` 16-31.
inline void spreadReversed(const std::uint8_t* src, __m128i& first, __m128i& second) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i hi = _mm_and_si128(_mm_srli_epi16(x, 4), nibble);
    const __m128i lo = _mm_and_si128(x, nibble);
    // (right, left) pairs, then the four pairs of each eight pixels reversed.
    auto reversed = [](__m128i pairs) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pairs, 0x1B), 0x1B);
    };
    first = reversed(_mm_unpacklo_epi8(lo, hi));
    second = reversed(_mm_unpackhi_epi8(lo, hi));
}

// The four plane bytes of colour bit `bit` of spread pixels: the bit moved
// to bit 7 of each lane and the top bits taken sixteen at once.
template <int bit>
inline std::uint32_t planeBytes(__m128i first, __m128i second) {
    const auto a = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_slli_epi64(first, 7 - bit)));
    const auto b = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_slli_epi64(second, 7 - bit)));
    return a | (b << 16);
}

// Four byte columns (16 bytes, 32 pixels) into the four planes with SSE2,
// no table.
inline void fourColumns(const std::uint8_t* src, std::uint8_t* bit0, std::uint8_t* bit1,
                        std::uint8_t* bit2, std::uint8_t* bit3) {
    __m128i first, second;
    spreadReversed(src, first, second);
    const std::uint32_t bytes[4] = {planeBytes<0>(first, second), planeBytes<1>(first, second),
                                    planeBytes<2>(first, second), planeBytes<3>(first, second)};
    std::memcpy(bit0, &bytes[0], 4);
    std::memcpy(bit1, &bytes[1], 4);
    std::memcpy(bit2, &bytes[2], 4);
    std::memcpy(bit3, &bytes[3], 4);
}

// Four plane bytes over what the plane holds at `to`: where `keep` has a
// bit, the plane's bit stays.
inline void over(std::uint8_t* to, std::uint32_t bytes, std::uint32_t keep) {
    std::uint32_t plane = 0;
    std::memcpy(&plane, to, 4);
    plane = (plane & keep) | bytes;
    std::memcpy(to, &plane, 4);
}

// Four byte columns as fourColumns puts them, over what the planes hold: a
// pixel of colour 0 leaves its bits as they were.
inline void fourColumnsOver(const std::uint8_t* src, std::uint8_t* bit0, std::uint8_t* bit1,
                            std::uint8_t* bit2, std::uint8_t* bit3) {
    __m128i first, second;
    spreadReversed(src, first, second);
    const std::uint32_t b0 = planeBytes<0>(first, second);
    const std::uint32_t b1 = planeBytes<1>(first, second);
    const std::uint32_t b2 = planeBytes<2>(first, second);
    const std::uint32_t b3 = planeBytes<3>(first, second);
    // A pixel is of colour 0 where none of its four bits is set.
    const std::uint32_t keep = ~(b0 | b1 | b2 | b3);
    over(bit0, b0, keep);
    over(bit1, b1, keep);
    over(bit2, b2, keep);
    over(bit3, b3, keep);
}

// Sixty-four palette numbers (pixels px to px + 63, px a multiple of 8) into
// eight bytes of each plane; number 0 leaves its pixel as it was. Each group
// of eight numbers is reversed (so that the leftmost pixel lands on bit 7);
// for each plane the colour bit is shifted to the top of its byte and sixteen
// top bits are taken at once, the sixteen "is 0" bits giving the mask.
inline void sixtyFourNumbers(const std::uint8_t* numbers,
                             const std::array<std::uint8_t*, 4>& planes, std::size_t at) {
    // The sixteen top bits of a vector's bytes.
    auto topBits = [](__m128i v) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(v)));
    };
    std::uint64_t keep = 0;
    std::array<std::uint64_t, 4> bits{};
    for (int q = 0; q < 4; ++q) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(numbers + 16 * q));
        const __m128i words = _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0x1B), 0x1B);
        const __m128i r = _mm_or_si128(_mm_slli_epi16(words, 8), _mm_srli_epi16(words, 8));
        const int place = 16 * q;
        keep |= topBits(_mm_cmpeq_epi8(r, _mm_setzero_si128())) << place;
        bits[0] |= topBits(_mm_slli_epi64(r, 7)) << place;
        bits[1] |= topBits(_mm_slli_epi64(r, 6)) << place;
        bits[2] |= topBits(_mm_slli_epi64(r, 5)) << place;
        bits[3] |= topBits(_mm_slli_epi64(r, 4)) << place;
    }
    for (int bit = 0; bit < 4; ++bit) {
        std::uint64_t plane = 0;
        std::memcpy(&plane, planes[bit] + at, 8);
        plane = (plane & keep) | bits[bit];
        std::memcpy(planes[bit] + at, &plane, 8);
    }
}

// Sixteen palette numbers over sixteen bytes of 256-colour memory; number 0
// leaves its byte as it was.
inline void sixteenPixels(const std::uint8_t* numbers, std::uint8_t* to) {
    const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(numbers));
    const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const __m128i keep = _mm_cmpeq_epi8(n, _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_or_si128(_mm_and_si128(keep, old), _mm_andnot_si128(keep, n)));
}

#endif

// The pixels of one row that fall in the plane byte at `at`, from the place
// `place` (0-7) of that byte on: n numbers, number 0 leaving its pixel.
void partOfPlaneByte(const std::uint8_t* numbers, int n, int place,
                     const std::array<std::uint8_t*, 4>& planes, std::size_t at) {
    unsigned mask = 0, b0 = 0, b1 = 0, b2 = 0, b3 = 0;
    for (int k = 0; k < n; ++k) {
        const unsigned v = numbers[k];
        mask = (mask << 1) | (v != 0 ? 1u : 0u);
        b0 = (b0 << 1) | (v & 1);
        b1 = (b1 << 1) | ((v >> 1) & 1);
        b2 = (b2 << 1) | ((v >> 2) & 1);
        b3 = (b3 << 1) | ((v >> 3) & 1);
    }
    const int shift = 8 - place - n;
    const auto keep = static_cast<std::uint8_t>(~(mask << shift));
    const unsigned bits[4] = {b0, b1, b2, b3};
    for (int bit = 0; bit < 4; ++bit) {
        std::uint8_t& b = planes[bit][at];
        b = static_cast<std::uint8_t>((b & keep) | (bits[bit] << shift));
    }
}

// One row of palette numbers into the planes from pixel px of the line that
// starts at lineStart: a first plane byte the row starts inside, then whole
// plane bytes (sixty-four pixels at a time where the machine has SSE2),
// then the part of a last one.
void numbersRowToPlanes(const std::uint8_t* row, int width, int px,
                        const std::array<std::uint8_t*, 4>& planes, std::size_t lineStart) {
    int i = 0;
    if ((px & 7) != 0) {
        const int n = std::min(8 - (px & 7), width);
        partOfPlaneByte(row, n, px & 7, planes, lineStart + static_cast<std::size_t>(px >> 3));
        i += n;
        px += n;
    }
#if defined(__SSE2__)
    for (; i + 64 <= width; i += 64, px += 64) {
        sixtyFourNumbers(row + i, planes, lineStart + static_cast<std::size_t>(px >> 3));
    }
#endif
    for (; i < width; i += 8, px += 8) {
        partOfPlaneByte(row + i, std::min(8, width - i), 0, planes,
                        lineStart + static_cast<std::size_t>(px >> 3));
    }
}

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
        numbersRowToPlanes(numbers + static_cast<std::size_t>(r) * rect.width, rect.width, rect.x,
                           planes, static_cast<std::size_t>((rect.y + r) * screenColumns));
    }
}

void writeNibblesToPlanes(GraphicsPort& graphics, const PixelRect& rect, const std::uint8_t* rows,
                          std::size_t rowBytes) {
    if (rect.width <= 0 || rect.height <= 0) return;
    const std::array<std::uint8_t*, 4> planes = planesByBit(graphics);
    // One row's numbers where whole groups of 32 pixels cannot go straight
    // into the planes (a row starting inside a plane byte, a row's end).
    std::array<std::uint8_t, GraphicsPort::width> numbers{};
    const int width = std::min(rect.width, static_cast<int>(numbers.size()));
    for (int r = 0; r < rect.height; ++r) {
        const std::uint8_t* row = rows + static_cast<std::size_t>(r) * rowBytes;
        const std::size_t lineStart = static_cast<std::size_t>((rect.y + r) * screenColumns);
        int i = 0;
#if defined(__SSE2__)
        if ((rect.x & 7) == 0) {
            // Local pointers, as in writePackedRows.
            const std::size_t at = lineStart + static_cast<std::size_t>(rect.x >> 3);
            std::uint8_t* __restrict bit0 = planes[0] + at;
            std::uint8_t* __restrict bit1 = planes[1] + at;
            std::uint8_t* __restrict bit2 = planes[2] + at;
            std::uint8_t* __restrict bit3 = planes[3] + at;
            for (; i + 32 <= width; i += 32) {
                const int c = i / 8;
                fourColumnsOver(row + i / 2, bit0 + c, bit1 + c, bit2 + c, bit3 + c);
            }
        }
#endif
        if (i == width) continue;
        unpackNibbles(row, i, width - i, numbers.data());
        numbersRowToPlanes(numbers.data(), width - i, rect.x + i, planes, lineStart);
    }
}

void unpackNibbles(const std::uint8_t* row, int first, int count, std::uint8_t* numbers) {
    int i = 0;
#if defined(__SSE2__)
    if ((first & 1) == 0) {
        const std::uint8_t* from = row + first / 2;
        const __m128i nibble = _mm_set1_epi8(0x0F);
        for (; i + 32 <= count; i += 32) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i / 2));
            const __m128i left = _mm_and_si128(_mm_srli_epi16(x, 4), nibble);
            const __m128i right = _mm_and_si128(x, nibble);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(numbers + i),
                             _mm_unpacklo_epi8(left, right));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(numbers + i + 16),
                             _mm_unpackhi_epi8(left, right));
        }
    }
#endif
    for (; i < count; ++i) {
        const int p = first + i;
        const std::uint8_t b = row[p / 2];
        numbers[i] = static_cast<std::uint8_t>((p & 1) != 0 ? (b & 15) : (b >> 4));
    }
}

void writeNumbersToPixels(GraphicsPort& graphics, const PixelRect& rect,
                          const std::uint8_t* numbers) {
    std::uint8_t* memory = graphics.pixels();
    for (int r = 0; r < rect.height; ++r) {
        const std::uint8_t* row = numbers + static_cast<std::size_t>(r) * rect.width;
        std::uint8_t* to =
            memory + static_cast<std::size_t>((rect.y + r) * GraphicsPort::width + rect.x);
        int i = 0;
#if defined(__SSE2__)
        for (; i + 16 <= rect.width; i += 16) sixteenPixels(row + i, to + i);
#endif
        for (; i < rect.width; ++i) {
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
    // Per line: the bits of a first and a last plane byte the rectangle
    // covers in part, and the whole bytes between them.
    const int first = rect.x / 8;
    const int last = (rect.x + rect.width - 1) / 8;
    const auto firstKeep = static_cast<std::uint8_t>(~(0xFFu >> (rect.x & 7)));
    const auto lastKeep = static_cast<std::uint8_t>(0xFFu >> ((rect.x + rect.width - 1) % 8 + 1));
    for (std::uint8_t* p : planesByBit(graphics)) {
        for (int r = 0; r < rect.height; ++r) {
            std::uint8_t* line = p + static_cast<std::size_t>((rect.y + r) * screenColumns);
            if (first == last) {
                line[first] &= static_cast<std::uint8_t>(firstKeep | lastKeep);
                continue;
            }
            line[first] &= firstKeep;
            std::fill(line + first + 1, line + last, std::uint8_t{0});
            line[last] &= lastKeep;
        }
    }
}

}  // namespace quillon
