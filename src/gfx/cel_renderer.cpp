// Reads a KiSS cel image and draws it straight into the four graphics planes at a corner.
#include "gfx/cel_renderer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/console_port.h"
#include "platform/dos_files.h"
#include "platform/graphics_port.h"

namespace quillon {

namespace {

constexpr std::size_t maxNameLength = 79;
constexpr int headerBytes = 4;
constexpr int widestMovable = 320;  // a wider cel is drawn again instead of moved
constexpr int resultTooWide = 10;
constexpr int screenColumns = GraphicsPort::bytesPerLine;  // 80
constexpr int screenLines = GraphicsPort::height;          // 400

// For one byte of pixel data (two pixels, the high nibble left), the two
// bits each plane gets, packed one plane per byte of the result: byte 0 for
// plane A800h (bit 0 of the colour), byte 1 for B800h (bit 1), byte 2 for
// B000h (bit 2), byte 3 for E000h (bit 3). Each plane's two bits are
// (left pixel's bit) << 1 | (right pixel's bit).
constexpr std::array<std::uint32_t, 256> makeSpreadTable() {
    std::array<std::uint32_t, 256> t{};
    for (unsigned v = 0; v < 256; ++v) {
        const unsigned left = v >> 4, right = v & 15;
        std::uint32_t packed = 0;
        for (unsigned bit = 0; bit < 4; ++bit) {
            const unsigned two = (((left >> bit) & 1) << 1) | ((right >> bit) & 1);
            packed |= two << (8 * bit);
        }
        t[v] = packed;
    }
    return t;
}
constexpr std::array<std::uint32_t, 256> spread = makeSpreadTable();

// The plane that holds bit n of a pixel's colour, for n = 0 to 3.
constexpr std::array<Plane, 4> planeOfBit = {Plane::A800, Plane::B800, Plane::B000, Plane::E000};

// The planes in the order the hardware reads them; moves and wipes go in this order.
constexpr std::array<Plane, 4> planeOrder = {Plane::A800, Plane::B000, Plane::B800, Plane::E000};

// The upper-left byte of a cel of the given size at a corner. A cel larger
// than the screen keeps its upper-left corner on the screen; what lies
// beyond the right or bottom edge is not drawn. False for a corner other than 1 to 4.
bool cornerPosition(int corner, int rowBytes, int height, CelRenderer::BytePos& pos) {
    const int right = std::max(0, screenColumns - rowBytes);
    const int bottom = std::max(0, screenLines - height);
    switch (corner) {
        case DisplayCorner::upperLeft:
            pos = {0, 0};
            return true;
        case DisplayCorner::upperRight:
            pos = {static_cast<std::uint16_t>(right), 0};
            return true;
        case DisplayCorner::lowerLeft:
            pos = {0, static_cast<std::uint16_t>(bottom)};
            return true;
        case DisplayCorner::lowerRight:
            pos = {static_cast<std::uint16_t>(right), static_cast<std::uint16_t>(bottom)};
            return true;
        default:
            return false;
    }
}

// How many of `count` columns or lines from `start` lie on a screen of `limit`.
int onScreen(int start, int count, int limit) {
    return std::clamp(limit - start, 0, count);
}

}  // namespace

// Writes " : W x H pixcel" at the console's cursor.
void CelRenderer::writeSizeText() {
    console_.write(" : ");
    console_.writeInt(width);
    console_.write(" x ");
    console_.writeInt(height);
    console_.write(" pixcel");
}

// The cel file is only read, and a read-only file can be read as it stands,
// so its attributes are left alone: it is read-only again afterwards because
// it never stopped being read-only.
int CelRenderer::draw(std::string_view fileName, int corner) {
    const std::string_view name = fileName.substr(0, maxNameLength);
    if (name.empty()) return IoResult::fileNotFound;
    std::string bytes;
    const int opened = files_.readFile(name, bytes, PathScope::Local);
    if (opened != IoResult::ok) return opened;  // nothing read or drawn, state unchanged

    // Bytes past the end of a short file read as 0: the whole rectangle is
    // still drawn, its missing pixels in colour 0, and the result says 100.
    const std::size_t size = bytes.size();
    auto byteAt = [&bytes, size](std::size_t i) -> std::uint8_t {
        return i < size ? static_cast<std::uint8_t>(bytes[i]) : 0;
    };

    width = static_cast<std::uint16_t>(byteAt(0) | (byteAt(1) << 8));
    height = static_cast<std::uint16_t>(byteAt(2) | (byteAt(3) << 8));
    const int evenWidth = width + (width & 1);
    const int fullGroups = evenWidth / 8;
    const int restPixels = evenWidth % 8;
    const int celRowBytes = fullGroups + (restPixels != 0 ? 1 : 0);
    // The byte columns the drawn cel covers: at most the screen's 80.
    rowBytes = static_cast<std::uint8_t>(std::min(celRowBytes, screenColumns));
    writeSizeText();
    cornerPosition(corner, rowBytes, height, origin);

    std::array<std::uint8_t*, 4> planes{};
    for (int bit = 0; bit < 4; ++bit) planes[bit] = graphics_.plane(planeOfBit[bit]);
    const int lines = onScreen(origin.line, height, screenLines);
    const int columns = onScreen(origin.column, celRowBytes, screenColumns);
    const std::size_t fileRowBytes = static_cast<std::size_t>(evenWidth / 2);
    // The bytes of one row that reach the screen, four per byte column; a
    // rest group reads only its own bytes, so the pixels beyond the row's
    // even width are colour 0, and so are the bytes a short file lacks.
    const std::size_t usedRowBytes = std::min(fileRowBytes, static_cast<std::size_t>(4 * columns));
    std::array<std::uint8_t, 4 * screenColumns> row{};
    for (int r = 0; r < lines; ++r) {
        std::fill(row.begin(), row.end(), std::uint8_t{0});
        const std::size_t from = headerBytes + static_cast<std::size_t>(r) * fileRowBytes;
        if (from < size) {
            const std::size_t n = std::min(usedRowBytes, size - from);
            std::memcpy(row.data(), bytes.data() + from, n);
        }
        const std::size_t offset =
            static_cast<std::size_t>((origin.line + r) * screenColumns + origin.column);
        std::uint8_t* const bit0 = planes[0] + offset;
        std::uint8_t* const bit1 = planes[1] + offset;
        std::uint8_t* const bit2 = planes[2] + offset;
        std::uint8_t* const bit3 = planes[3] + offset;
        for (int c = 0; c < columns; ++c) {
            // Eight pixels from four bytes, the first byte's high nibble leftmost.
            const std::uint8_t* g = row.data() + 4 * c;
            const std::uint32_t packed =
                (spread[g[0]] << 6) | (spread[g[1]] << 4) | (spread[g[2]] << 2) | spread[g[3]];
            bit0[c] = static_cast<std::uint8_t>(packed);
            bit1[c] = static_cast<std::uint8_t>(packed >> 8);
            bit2[c] = static_cast<std::uint8_t>(packed >> 16);
            bit3[c] = static_cast<std::uint8_t>(packed >> 24);
        }
    }
    graphics_.touch();

    const std::size_t needed = headerBytes + static_cast<std::size_t>(height) * fileRowBytes;
    return size < needed ? IoResult::endOfFile : IoResult::ok;
}

int CelRenderer::moveTo(int corner) {
    if (width > widestMovable) return resultTooWide;  // nothing written, no size text
    writeSizeText();
    cornerPosition(corner, rowBytes, height, moveTarget);

    // The source rectangle is taken out first and then put down at the
    // target, so the move is right even if the two were to overlap (the
    // corner cycle never makes them overlap).
    const int lines = onScreen(origin.line, height, screenLines);
    const int columns = onScreen(origin.column, rowBytes, screenColumns);
    std::vector<std::uint8_t> saved(static_cast<std::size_t>(4 * lines * columns));
    std::size_t k = 0;
    for (Plane p : planeOrder) {
        std::uint8_t* plane = graphics_.plane(p);
        for (int r = 0; r < lines; ++r) {
            std::uint8_t* src = plane + (origin.line + r) * screenColumns + origin.column;
            std::copy(src, src + columns, saved.begin() + static_cast<std::ptrdiff_t>(k));
            std::fill(src, src + columns, std::uint8_t{0});
            k += static_cast<std::size_t>(columns);
        }
    }
    const int targetLines = onScreen(moveTarget.line, lines, screenLines);
    const int targetColumns = onScreen(moveTarget.column, columns, screenColumns);
    k = 0;
    for (Plane p : planeOrder) {
        std::uint8_t* plane = graphics_.plane(p);
        for (int r = 0; r < lines; ++r, k += static_cast<std::size_t>(columns)) {
            if (r >= targetLines) continue;
            std::uint8_t* dst = plane + (moveTarget.line + r) * screenColumns + moveTarget.column;
            const auto from = saved.begin() + static_cast<std::ptrdiff_t>(k);
            std::copy(from, from + targetColumns, dst);
        }
    }
    origin = moveTarget;
    graphics_.touch();
    return 0;
}

int CelRenderer::clear() {
    const int lines = onScreen(origin.line, height, screenLines);
    const int columns = onScreen(origin.column, rowBytes, screenColumns);
    for (Plane p : planeOrder) {
        std::uint8_t* plane = graphics_.plane(p);
        for (int r = 0; r < lines; ++r) {
            std::uint8_t* row = plane + (origin.line + r) * screenColumns + origin.column;
            std::fill(row, row + columns, std::uint8_t{0});
        }
    }
    graphics_.touch();
    return 0;
}

}  // namespace quillon
