// The cel file's two forms: the old headerless 4-bit one and the 32-byte header of 4, 8 or 32 bits.
#include "gfx/cel_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "gfx/image_picture.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/dos_files.h"

namespace quillon {

namespace {

constexpr std::uint32_t oldHeaderBytes = 4;
constexpr std::uint32_t kissHeaderBytes = 32;
constexpr std::uint8_t markPalette = 0x20;
constexpr std::uint8_t markRgba = 0x21;

// The little-endian 16-bit number at byte i.
std::uint16_t word(const std::array<std::uint8_t, kissHeaderBytes>& b, std::size_t i) {
    return static_cast<std::uint16_t>(b[i] | (b[i + 1] << 8));
}

// The kind a "KiSS" header's mark and depth name; false for an unknown one.
bool kindOf(std::uint8_t mark, std::uint8_t bits, CelKind& kind) {
    if (mark != markPalette && mark != markRgba) return false;
    switch (bits) {
        case 4:
            kind = CelKind::palette4;
            return true;
        case 8:
            kind = CelKind::palette8;
            return true;
        case 32:
            kind = CelKind::rgba32;
            return true;
        default:
            return false;
    }
}

}  // namespace

std::uint32_t rowBytesOf(CelKind kind, std::uint32_t width) {
    switch (kind) {
        case CelKind::palette8:
            return width;
        case CelKind::rgba32:
            return 4 * width;
        case CelKind::old4:
        case CelKind::palette4:
            break;
    }
    return (width + 1) / 2;
}

int readCelHeader(ByteFile& file, CelHeader& header) {
    // The first four bytes tell the form; only a headed cel's 28 further
    // header bytes are read after them.
    std::array<std::uint8_t, kissHeaderBytes> b{};
    if (file.readAt(0, b.data(), oldHeaderBytes) < oldHeaderBytes) return IoResult::endOfFile;
    CelHeader h;
    if (std::memcmp(b.data(), "KiSS", 4) == 0) {
        const std::size_t rest = kissHeaderBytes - oldHeaderBytes;
        if (file.readAt(oldHeaderBytes, b.data() + oldHeaderBytes, rest) < rest) {
            return IoResult::endOfFile;
        }
        if (!kindOf(b[4], b[5], h.kind)) return invalidFormatResult;
        h.width = word(b, 8);
        h.height = word(b, 10);
        h.xOffset = word(b, 12);
        h.yOffset = word(b, 14);
        h.dataOffset = kissHeaderBytes;
    } else {
        h.kind = CelKind::old4;
        h.width = word(b, 0);
        h.height = word(b, 2);
        h.dataOffset = oldHeaderBytes;
    }
    if (h.width == 0 || h.height == 0) return invalidFormatResult;
    h.rowBytes = rowBytesOf(h.kind, h.width);
    // A file shorter than its rows still gives its header (a short cel is
    // drawn, its missing bytes as 0).
    header = h;
    return file.size() < h.dataOffset + h.dataBytes() ? IoResult::endOfFile : IoResult::ok;
}

bool readCelExtent(const DosFiles& files, std::string_view name, int& width, int& height) {
    ByteFile file;
    CelHeader h;
    if (files.openForReading(name, file, PathScope::Local) != IoResult::ok ||
        readCelHeader(file, h) != IoResult::ok || !h.hasKissHeader()) {
        return false;
    }
    width = h.xOffset + h.width;
    height = h.yOffset + h.height;
    return true;
}

bool celNeedsPaletteFile(const DosFiles& files, std::string_view name) {
    if (imageFormatOfName(name) != ImageFormat::none) return false;
    ByteFile file;
    CelHeader h;
    return files.openForReading(name, file, PathScope::Local) != IoResult::ok ||
           readCelHeader(file, h) != IoResult::ok || h.kind != CelKind::rgba32;
}

int readCelRows(ByteFile& file, const CelHeader& header, int rows, std::uint32_t rowPrefix,
                std::vector<std::uint8_t>& out) {
    rows = std::clamp(rows, 0, static_cast<int>(header.height));
    rowPrefix = std::min(rowPrefix, header.rowBytes);
    const std::size_t total = static_cast<std::size_t>(rows) * rowPrefix;
    out.resize(total);
    if (total == 0) return IoResult::ok;
    int result = IoResult::ok;
    // The bytes not read (the file ended) are 0.
    auto readInto = [&](std::uint64_t at, std::uint8_t* to, std::size_t n) {
        const std::size_t got = file.readAt(at, to, n);
        if (got == n) return;
        std::fill(to + got, to + n, std::uint8_t{0});
        result = IoResult::endOfFile;
    };
    if (rowPrefix == header.rowBytes) {  // whole rows: one read
        readInto(header.dataOffset, out.data(), total);
        return result;
    }
    for (int r = 0; r < rows; ++r) {
        const std::uint64_t at = header.dataOffset + std::uint64_t{header.rowBytes} * r;
        readInto(at, out.data() + static_cast<std::size_t>(r) * rowPrefix, rowPrefix);
    }
    return result;
}

}  // namespace quillon
