// The colours of a KiSS set: 10 palette groups of 16 colours read from a KCF file.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quillon {

class DosFiles;
class GraphicsPort;

class PaletteBank {
public:
    struct Color {
        std::uint8_t red = 0, green = 0, blue = 0;
    };

    PaletteBank(GraphicsPort& graphics, DosFiles& files) : graphics_(graphics), files_(files) {}

    // Reads the first 320 bytes of a KCF file: 0, the open's error code, or
    // 100 when the file ends early.
    int load(std::string_view fileName);
    // Sets the 16 palette entries from a group (0-9), each level divided by
    // the divisor (1 or 2; 0 changes nothing).
    void apply(int group, int divisor);

    const Color& color(int group, int index) const { return colors_[group * 16 + index]; }

private:
    GraphicsPort& graphics_;
    DosFiles& files_;
    std::array<Color, 160> colors_{};
};

}  // namespace quillon
