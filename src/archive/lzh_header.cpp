// LZH member headers: the base header of each level, its extended headers, checksums.
#include "archive/lzh_header.h"

#include <array>

namespace quillon {

namespace {

// Little-endian value of `n` bytes at `at` (the caller has checked the bounds).
std::uint64_t le(std::string_view b, std::size_t at, int n) {
    std::uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

// True for the five bytes of an LZH method: "-lh?-", "-lz?-" or "-pm?-".
bool isMethod(std::string_view m) {
    return m.size() == 5 && m[0] == '-' && m[4] == '-' &&
           ((m[1] == 'l' && (m[2] == 'h' || m[2] == 'z')) || (m[1] == 'p' && m[2] == 'm'));
}

// The table of the CRC-16, built once at compile time.
constexpr std::array<std::uint16_t, 256> kCrcTable = [] {
    std::array<std::uint16_t, 256> t{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? (c >> 1) ^ 0xA001u : c >> 1;
        t[i] = static_cast<std::uint16_t>(c);
    }
    return t;
}();

// What the extended headers give.
struct Extensions {
    std::optional<std::string> fileName;
    std::string folder;
    std::optional<std::uint16_t> unixMode;
    std::optional<std::size_t> crcAt;               // offset of the header CRC field
    std::optional<std::uint64_t> packedSize, size;  // 64-bit sizes
    std::uint64_t total = 0;                        // bytes of all extended headers
};

// Reads the chain of extended headers whose first size field is at `at`,
// each size `width` bytes, all inside [.., limit). False when one is out of
// bounds or too short. `at` ends on the last size field (which holds 0).
bool readExtensions(std::string_view b, std::size_t& at, std::size_t limit, int width,
                    Extensions& ext) {
    const std::size_t w = static_cast<std::size_t>(width);
    while (true) {
        if (at + w > limit) return false;
        const std::uint64_t size = le(b, at, width);
        if (size == 0) return true;
        if (size < 1 + w || size > limit - at - w) return false;
        const std::size_t start = at + w;  // the type byte
        const std::size_t dataLen = static_cast<std::size_t>(size) - 1 - w;
        const std::string_view data = b.substr(start + 1, dataLen);
        switch (static_cast<unsigned char>(b[start])) {
            case 0x00:
                if (dataLen >= 2) ext.crcAt = start + 1;
                break;
            case 0x01:
                ext.fileName = std::string(data);
                break;
            case 0x02:
                ext.folder = std::string(data);
                break;
            case 0x42:
                if (dataLen >= 16) {
                    ext.packedSize = le(b, start + 1, 8);
                    ext.size = le(b, start + 9, 8);
                }
                break;
            case 0x50:
                if (dataLen >= 2) ext.unixMode = static_cast<std::uint16_t>(le(b, start + 1, 2));
                break;
            default:
                break;
        }
        ext.total += size;
        at = start + static_cast<std::size_t>(size) - w;
    }
}

// The folder marks 0xFF of a stored path as '/'.
std::string withSlashes(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) == 0xFF) c = '/';
    }
    return text;
}

// The member path: the folder (with a '/' after it) and the file name.
std::string joinPath(const std::string& folder, const std::string& name) {
    std::string out = withSlashes(folder);
    if (!out.empty() && out.back() != '/' && !name.empty()) out += '/';
    return out + withSlashes(name);
}

// The level 0 and 1 header: a one-byte size, a checksum, the name in the base header.
LzhStep readLevel01(std::string_view b, std::size_t at, LzhHeader& h) {
    const std::size_t base = static_cast<unsigned char>(b[at]) + std::size_t{2};
    if (base < 24 || base > b.size() - at) return LzhStep::broken;
    unsigned sum = 0;
    for (std::size_t i = at + 2; i < at + base; ++i) sum += static_cast<unsigned char>(b[i]);
    if ((sum & 0xFF) != static_cast<unsigned char>(b[at + 1])) return LzhStep::broken;
    const std::size_t nameLen = static_cast<unsigned char>(b[at + 21]);
    const std::size_t afterCrc = 22 + nameLen + 2;
    if (afterCrc > base) return LzhStep::broken;
    std::string name(b.substr(at + 22, nameLen));
    h.crc = static_cast<std::uint16_t>(le(b, at + 22 + nameLen, 2));
    Extensions ext;
    std::size_t dataAt = at + base;
    if (h.level == 0) {
        // A Unix extension of level 0: 'U', a version byte, the time, the mode.
        if (base >= afterCrc + 8 && b[at + afterCrc] == 'U') {
            h.unixMode = static_cast<std::uint16_t>(le(b, at + afterCrc + 6, 2));
        }
    } else {
        if (afterCrc + 3 > base) return LzhStep::broken;
        std::size_t sizeAt = at + base - 2;
        if (!readExtensions(b, sizeAt, b.size(), 2, ext)) return LzhStep::broken;
        // The packed size of level 1 counts the extended headers too.
        if (ext.total > h.packedSize) return LzhStep::broken;
        h.packedSize -= ext.total;
        dataAt = sizeAt + 2;
        h.unixMode = ext.unixMode;
        if (ext.fileName) name = *ext.fileName;
    }
    h.path = joinPath(ext.folder, name);
    h.dataOffset = dataAt;
    return LzhStep::header;
}

// The level 2 and 3 header: its whole size first, everything else in extended headers.
LzhStep readLevel23(std::string_view b, std::size_t at, LzhHeader& h) {
    const int width = h.level == 2 ? 2 : 4;
    const std::size_t fixed = h.level == 2 ? 24 : 28;
    if (b.size() - at < fixed + static_cast<std::size_t>(width)) return LzhStep::broken;
    if (h.level == 3 && le(b, at, 2) != 4) return LzhStep::broken;
    const std::uint64_t size = h.level == 2 ? le(b, at, 2) : le(b, at + 24, 4);
    if (size < fixed + static_cast<std::uint64_t>(width) || size > b.size() - at) {
        return LzhStep::broken;
    }
    const std::size_t total = static_cast<std::size_t>(size);
    h.crc = static_cast<std::uint16_t>(le(b, at + 21, 2));
    Extensions ext;
    std::size_t sizeAt = at + fixed;
    if (!readExtensions(b, sizeAt, at + total, width, ext)) return LzhStep::broken;
    if (ext.crcAt) {
        std::string copy(b.substr(at, total));
        const std::size_t field = *ext.crcAt - at;
        const auto stored = static_cast<std::uint16_t>(le(b, *ext.crcAt, 2));
        copy[field] = copy[field + 1] = '\0';
        if (lzhCrc16(copy) != stored) return LzhStep::broken;
    }
    if (ext.packedSize) h.packedSize = *ext.packedSize;
    if (ext.size) h.size = *ext.size;
    h.unixMode = ext.unixMode;
    h.path = joinPath(ext.folder, ext.fileName.value_or(std::string()));
    h.dataOffset = at + total;
    return LzhStep::header;
}

}  // namespace

std::uint16_t lzhCrc16(std::string_view bytes) {
    std::uint16_t c = 0;
    for (char ch : bytes) {
        c = static_cast<std::uint16_t>((c >> 8) ^
                                       kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFF]);
    }
    return c;
}

LzhStep readLzhHeader(std::string_view b, std::size_t at, LzhHeader& h) {
    if (at >= b.size() || b[at] == '\0') return LzhStep::end;
    if (b.size() - at < 22) return LzhStep::broken;
    h = LzhHeader{};
    h.method = std::string(b.substr(at + 2, 5));
    if (!isMethod(h.method)) return LzhStep::broken;
    h.packedSize = le(b, at + 7, 4);
    h.size = le(b, at + 11, 4);
    h.level = static_cast<unsigned char>(b[at + 20]);
    LzhStep step = LzhStep::broken;
    if (h.level <= 1) {
        step = readLevel01(b, at, h);
    } else if (h.level <= 3) {
        step = readLevel23(b, at, h);
    }
    if (step != LzhStep::header) return step;
    if (h.packedSize > b.size() - h.dataOffset) return LzhStep::broken;
    h.next = h.dataOffset + static_cast<std::size_t>(h.packedSize);
    return LzhStep::header;
}

}  // namespace quillon
