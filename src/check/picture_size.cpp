// The size of a picture file (GIF, PNG, JPEG or BMP) as its header gives it.
#include "check/picture_size.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/dos/byte_file.h"

namespace quillon {

namespace {

// How far into a JPEG the frame header is looked for (past thumbnails and tables).
constexpr std::uint64_t kJpegScanBytes = std::uint64_t{1} << 20;

unsigned le16(const std::uint8_t* p) {
    return p[0] | (p[1] << 8);
}
unsigned be16(const std::uint8_t* p) {
    return (p[0] << 8) | p[1];
}
std::int64_t le32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (p[1] << 8) | (p[2] << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}
std::uint32_t be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

PictureSize sized(std::int64_t width, std::int64_t height) {
    PictureSize size;
    size.known = true;
    width = std::llabs(width);
    height = std::llabs(height);  // a BMP stored top-down has a negative height
    if (width > 0 && height > 0 && width <= 65535 && height <= 65535) {
        size.readable = true;
        size.width = static_cast<int>(width);
        size.height = static_cast<int>(height);
    }
    return size;
}

// The frame header (SOFn) of a JPEG: markers walked from byte 2.
PictureSize jpegSize(ByteFile& file) {
    std::uint64_t at = 2;
    std::array<std::uint8_t, 9> m{};
    while (at < kJpegScanBytes && file.readAt(at, m.data(), 4) == 4) {
        if (m[0] != 0xFF) break;
        const std::uint8_t kind = m[1];
        if (kind == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const unsigned length = be16(m.data() + 2);
        const bool frame =
            kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
        if (frame) {
            if (file.readAt(at, m.data(), 9) != 9) break;
            return sized(be16(m.data() + 7), be16(m.data() + 5));
        }
        if (length < 2) break;
        at += 2 + length;
    }
    PictureSize size;
    size.known = true;
    return size;
}

}  // namespace

PictureSize readPictureSize(ByteFile& file) {
    std::array<std::uint8_t, 26> b{};
    const std::size_t got = file.readAt(0, b.data(), b.size());
    if (got >= 10 &&
        (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0)) {
        return sized(le16(b.data() + 6), le16(b.data() + 8));
    }
    if (got >= 24 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0) {
        return sized(be32(b.data() + 16), be32(b.data() + 20));
    }
    if (got >= 26 && b[0] == 'B' && b[1] == 'M') {
        return sized(le32(b.data() + 18), le32(b.data() + 22));
    }
    if (got >= 4 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return jpegSize(file);
    return {};
}

}  // namespace quillon
