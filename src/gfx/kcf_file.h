// The palette file's two forms: the old headerless 320 bytes and the 32-byte header of 12 or 24
// bits.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillon {

class DosFiles;

// The palettes of one palette file, with the levels as the file holds them.
struct KcfPalettes {
    // Each palette can colour a group; the editor's groups are 0 to 9, so no
    // more than ten palettes are read.
    static constexpr int maxPalettes = 10;

    struct Levels {
        std::uint8_t red = 0, green = 0, blue = 0;
    };

    int bitsPerColour = 12;      // 12: levels 0-15 (green as its whole byte); 24: levels 0-255
    int colours = 16;            // in each palette, 1 to 256
    int palettes = 10;           // read, 1 to maxPalettes
    std::vector<Levels> levels;  // palette p, colour c at p * colours + c

    // Colour c of palette p; a palette number the file does not have gives its first palette.
    const Levels& at(int palette, int colour) const {
        if (palette < 0 || palette >= palettes) palette = 0;
        return levels[static_cast<std::size_t>(palette * colours + colour)];
    }
};

// Reads a palette file: 0, the open's error code, 100 when the file is
// shorter than its form needs (320 bytes without a header; the header's
// palettes with one), or invalidFormatResult for an unknown mark or depth or
// no colours. Reads no more than the header and the palettes it keeps; out
// changes only on success.
int readKcf(const DosFiles& files, std::string_view name, KcfPalettes& out);

}  // namespace quillon
