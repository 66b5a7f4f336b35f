// BMP pictures, read by our own small reader: uncompressed 1, 4, 8, 16, 24 and 32 bits, with bit
// fields.
#include <algorithm>
#include <array>
#include <bit>

#include "image/decode_image.h"

namespace quillon {

namespace {

constexpr std::size_t fileHeaderBytes = 14;
constexpr std::size_t coreHeaderBytes = 12;  // the old OS/2 header: 16-bit sizes, 3-byte colours
constexpr std::size_t infoHeaderBytes = 40;
constexpr std::uint32_t plainRgb = 0;
constexpr std::uint32_t bitFields = 3;

// Little-endian numbers at a byte offset; 0 beyond the end.
std::uint32_t le(std::span<const std::uint8_t> b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        const std::size_t k = at + static_cast<std::size_t>(i);
        v = (v << 8) | (k < b.size() ? b[k] : 0u);
    }
    return v;
}

// One channel of a bit-field pixel: its mask's bits scaled to 0-255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    std::uint8_t of(std::uint32_t px) const {
        if (max == 0) return 0;
        return static_cast<std::uint8_t>(std::uint64_t{(px & mask) >> shift} * 255 / max);
    }
};

// What the headers say.
struct BmpLayout {
    std::int64_t width = 0, height = 0;
    bool topDown = false;
    int bits = 0;
    std::uint32_t compression = plainRgb;
    std::size_t pixelsAt = 0;
    std::size_t paletteAt = 0, paletteEntries = 0, paletteEntryBytes = 4;
    std::array<std::uint32_t, 3> masks{};  // red, green, blue
};

// Reads the file and info headers; false for a header of no known kind.
bool readLayout(std::span<const std::uint8_t> b, BmpLayout& l) {
    if (b.size() < fileHeaderBytes + coreHeaderBytes) return false;
    l.pixelsAt = le(b, 10, 4);
    const std::size_t headerBytes = le(b, fileHeaderBytes, 4);
    const std::size_t h = fileHeaderBytes;
    if (headerBytes == coreHeaderBytes) {
        l.width = le(b, h + 4, 2);
        l.height = le(b, h + 6, 2);
        l.bits = static_cast<int>(le(b, h + 10, 2));
        l.paletteEntryBytes = 3;
    } else if (headerBytes >= infoHeaderBytes && b.size() >= h + infoHeaderBytes) {
        l.width = static_cast<std::int32_t>(le(b, h + 4, 4));
        l.height = static_cast<std::int32_t>(le(b, h + 8, 4));
        l.bits = static_cast<int>(le(b, h + 14, 2));
        l.compression = le(b, h + 16, 4);
        l.paletteEntries = le(b, h + 32, 4);
        // The masks follow a 40-byte header, or stand inside a longer one.
        for (std::size_t i = 0; i < 3; ++i) l.masks[i] = le(b, h + infoHeaderBytes + 4 * i, 4);
    } else {
        return false;
    }
    if (l.height < 0) {
        l.topDown = true;
        l.height = -l.height;
    }
    l.paletteAt =
        h + headerBytes + (headerBytes == infoHeaderBytes && l.compression == bitFields ? 12 : 0);
    if (l.bits <= 8 && l.paletteEntries == 0) l.paletteEntries = std::size_t{1} << l.bits;
    if (l.compression == plainRgb && l.bits == 16) l.masks = {0x7C00, 0x03E0, 0x001F};
    if (l.compression == plainRgb && l.bits >= 24) l.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    const bool known =
        l.bits == 1 || l.bits == 4 || l.bits == 8 || l.bits == 16 || l.bits == 24 || l.bits == 32;
    return known && (l.compression == plainRgb || (l.compression == bitFields && l.bits >= 16));
}

}  // namespace

ImageError decodeBmp(std::span<const std::uint8_t> b, RgbaPicture& out) {
    BmpLayout l;
    if (!readLayout(b, l) || l.width <= 0 || l.height == 0) return ImageError::damaged;
    if (!pictureSizeAllowed(l.width, l.height)) return ImageError::tooLarge;
    const std::size_t stride = static_cast<std::size_t>((l.width * l.bits + 31) / 32 * 4);
    if (l.pixelsAt > b.size() ||
        (b.size() - l.pixelsAt) / stride < static_cast<std::size_t>(l.height)) {
        return ImageError::damaged;  // the rows the header claims are not all there
    }
    const std::array<Channel, 3> channels = {Channel(l.masks[0]), Channel(l.masks[1]),
                                             Channel(l.masks[2])};
    out.width = static_cast<int>(l.width);
    out.height = static_cast<int>(l.height);
    out.rgba.assign(static_cast<std::size_t>(l.width * l.height * 4), 0);
    for (std::int64_t y = 0; y < l.height; ++y) {
        const std::size_t fileRow = static_cast<std::size_t>(l.topDown ? y : l.height - 1 - y);
        const std::uint8_t* row = b.data() + l.pixelsAt + fileRow * stride;
        std::uint8_t* to = &out.rgba[static_cast<std::size_t>(y * l.width * 4)];
        for (std::int64_t x = 0; x < l.width; ++x, to += 4) {
            to[3] = 255;  // a BMP has no transparency
            if (l.bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x * l.bits);
                const int shift = 8 - l.bits - static_cast<int>(bit % 8);
                const std::size_t i = (row[bit / 8] >> shift) & ((1u << l.bits) - 1);
                if (i >= l.paletteEntries) continue;  // a number beyond the palette is black
                const std::size_t at = l.paletteAt + i * l.paletteEntryBytes;
                to[0] = static_cast<std::uint8_t>(le(b, at + 2, 1));
                to[1] = static_cast<std::uint8_t>(le(b, at + 1, 1));
                to[2] = static_cast<std::uint8_t>(le(b, at, 1));
                continue;
            }
            const int bytes = l.bits / 8;
            std::uint32_t px = 0;
            for (int k = bytes - 1; k >= 0; --k) px = (px << 8) | row[x * bytes + k];
            for (std::size_t c = 0; c < 3; ++c) to[c] = channels[c].of(px);
        }
    }
    return ImageError::none;
}

}  // namespace quillon
