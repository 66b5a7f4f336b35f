// The cel file's two forms: the old headerless 4-bit one and the 32-byte header of 4, 8 or 32 bits.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillon {

class ByteFile;
class DosFiles;

// Result byte of a cel or palette file whose header is not of a known kind
// (unknown mark or depth, a size of 0): the DOS code for an invalid format.
inline constexpr int invalidFormatResult = 11;

enum class CelKind {
    old4,      // 4-byte header (width, height), 4-bit pixels, nothing transparent
    palette4,  // "KiSS" header, 4-bit palette numbers, 0 transparent
    palette8,  // "KiSS" header, 8-bit palette numbers, 0 transparent
    rgba32,    // "KiSS" header, blue, green, red, alpha; alpha 0 transparent
};

// What a cel file's header says.
struct CelHeader {
    CelKind kind = CelKind::old4;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t xOffset = 0;  // where the cel stands inside its object's box
    std::uint16_t yOffset = 0;
    std::uint32_t dataOffset = 0;  // first byte of the pixel rows
    std::uint32_t rowBytes = 0;    // bytes of one pixel row in the file

    // Bytes of pixel data the header claims.
    std::uint64_t dataBytes() const { return std::uint64_t{rowBytes} * height; }
    // True for the three kinds of the 32-byte header.
    bool hasKissHeader() const { return kind != CelKind::old4; }
};

// Bytes of a row of `width` pixels of a kind; a 4-bit row ends on a whole byte.
std::uint32_t rowBytesOf(CelKind kind, std::uint32_t width);

// Reads and checks the header: 0; 100 when the file is shorter than the
// header and the rows it claims (`header` is then filled when the header
// itself is whole); invalidFormatResult for an unknown mark or depth or a
// width or height of 0. Reads at most the 32 header bytes.
int readCelHeader(ByteFile& file, CelHeader& header);

// The extent of a headed cel inside its object's box: its offsets plus its
// size (false for an old cel, a file that cannot be read or a bad header).
// Reads the 32 header bytes only.
bool readCelExtent(const DosFiles& files, std::string_view name, int& width, int& height);

// False for a cel that is drawn in colours of its own (an image file, a
// 32-bit cel), true for every other: a palette cel, an old cel, and a file
// that cannot be read (it is taken as the set's kind always was). Reads the
// 32 header bytes only.
bool celNeedsPaletteFile(const DosFiles& files, std::string_view name);

// Reads the first `rowPrefix` bytes of each of the first `rows` pixel rows
// into out (rows x rowPrefix bytes), and nothing else: 0, or 100 when the
// file ends early (the bytes it lacks are then 0 in out).
int readCelRows(ByteFile& file, const CelHeader& header, int rows, std::uint32_t rowPrefix,
                std::vector<std::uint8_t>& out);

}  // namespace quillon
