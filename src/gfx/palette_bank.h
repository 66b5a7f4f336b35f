// The colours of a KiSS set: its palette files, read once each, and the colours on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/kcf_file.h"
#include "platform/machine/graphics_port.h"

namespace quillon {

class DosFiles;

// Holds every palette file read so far (a set may name several), and which
// colours the screen shows: those of one palette file, or the colours made
// for a 32-bit picture. Applying a group writes them into the palette of the
// graphics screen's mode.
class PaletteBank {
  public:
    struct Color {
        std::uint8_t red = 0, green = 0, blue = 0;
    };

    PaletteBank(GraphicsPort& graphics, DosFiles& files) : graphics_(graphics), files_(files) {}

    // Reads a palette file afresh and makes it the one shown: 0, the open's
    // error code, 100 when the file is shorter than its form needs, or 11 for
    // an unknown form. On failure the bank stays as it was.
    int load(std::string_view fileName);
    // Makes a palette file the one shown, reading it on its first use only;
    // the result as for load.
    int select(std::string_view fileName);
    // The colours made for a picture (entries 0-255) become the ones shown.
    void showOwn(const std::array<Rgb8, 256>& colours);
    // Writes group (0-9) of the colours shown, each level divided by the
    // divisor (1 or 2; 0 changes nothing), into the palette of the screen's
    // mode; a palette file with fewer palettes gives its first. Changes
    // nothing while no palette file has been read.
    void apply(int group, int divisor);

    // Colour `index` of `group` of the palette file shown, levels as read;
    // black while none is.
    Color color(int group, int index) const;
    // True once a palette file has been read or a picture's colours given.
    bool hasColours() const { return shown_ != Shown::nothing; }

  private:
    struct File {
        std::string key;  // the name in capitals: names match without regard to case
        KcfPalettes palettes;
    };
    enum class Shown { nothing, file, own };

    // Stores the palettes read for a name, replacing those read before; its index.
    std::size_t keep(std::string key, KcfPalettes palettes);
    // Writes the shown palette file's palette into the 16 or 256 entries.
    void applyFile(const KcfPalettes& file, int group, int divisor);

    GraphicsPort& graphics_;
    DosFiles& files_;
    std::vector<File> read_;
    std::size_t current_ = 0;
    Shown shown_ = Shown::nothing;
    std::array<Rgb8, 256> own_{};
};

}  // namespace quillon
