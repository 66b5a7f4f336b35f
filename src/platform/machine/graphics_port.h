// The PC-98 graphics screen: 16 colours in four bit planes, or 256 colours one byte a pixel.
#pragma once

#include <array>
#include <cstdint>

namespace quillon {

// The four planes by their PC-98 segments, in the order the hardware reads a
// pixel's palette number (bit 0 from A800h, bit 1 from B000h, bit 2 from
// B800h, bit 3 from E000h).
enum class Plane : int { A800 = 0, B000 = 1, B800 = 2, E000 = 3 };

struct Rgb4 {
    std::uint8_t r = 0, g = 0, b = 0;  // levels 0-15 (larger levels are kept, shown as 15)
    bool operator==(const Rgb4&) const = default;
};

// A colour of the 256-colour palette: 8 bits a channel.
struct Rgb8 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb8&) const = default;
};

// The two graphics modes of the machine, both 640 x 400 on page 0:
// - sixteenColours: four bit planes of 80 bytes a line (plane(), below), a
//   16-entry analog palette of 4-bit levels with the index bit exchange.
//   The mode the screen opens in, and the one old and 4-bit cels are shown in.
// - twoHundredFiftySixColours: the packed mode of the later models, one byte
//   a pixel (pixels(), 640 bytes a line, the byte is the palette number) and
//   a 256-entry palette of 8 bits a channel, no index exchange
//   (setPaletteEntry256). 8-bit and 32-bit cels are shown in it.
// Each mode has its own memory and palette. Changing the mode clears the
// memory of the mode entered to colour 0 and keeps both palettes as they
// were programmed; the text screen stays over either.
enum class GraphicsMode { sixteenColours, twoHundredFiftySixColours };

// Graphics memory and palette of page 0. Pure: no I/O.
class GraphicsPort {
  public:
    static constexpr int width = 640;
    static constexpr int height = 400;
    static constexpr int bytesPerLine = 80;
    static constexpr int planeSize = bytesPerLine * height;  // 32000
    static constexpr int pixelCount = width * height;        // 256000, the 256-colour memory

    // Black planes and the default palette; graphics mode not yet open.
    GraphicsPort();

    // Opens graphics mode (driver "PC98", mode 1, 16 colours); page 0 shown and
    // written, cleared to colour 0, with the default palette. False when the
    // display cannot show it (see setOpenFails).
    bool open();
    // Graphics mode ends; memory and palette are kept.
    void close() {
        open_ = false;
        ++generation_;
    }
    bool isOpen() const { return open_; }
    // Makes open() fail, for a front end that has no graphics screen to give.
    void setOpenFails(bool fails) { openFails_ = fails; }

    // The whole page becomes colour 0 (the memory of both modes).
    void clear();

    // The mode shown and written; open() starts in sixteenColours.
    GraphicsMode mode() const { return mode_; }
    // Enters a mode; entering another mode than the current one clears its
    // memory to colour 0. Both palettes stay.
    void setMode(GraphicsMode m);

    // The 256-colour memory: line y, pixel x at y * 640 + x. Written
    // directly by callers, who call touch() after.
    std::uint8_t* pixels() { return packed_.data(); }
    const std::uint8_t* pixels() const { return packed_.data(); }
    // Sets entry 0-255 of the 256-colour palette (levels 0-255, clamped); an
    // index outside 0-255 changes nothing.
    void setPaletteEntry256(int index, int red, int green, int blue);
    // Entry 0-255 of the 256-colour palette.
    const Rgb8& paletteEntry256(int index) const { return palette256_[index & 255]; }

    std::uint8_t* plane(Plane p) { return planes_[static_cast<int>(p)].data(); }
    const std::uint8_t* plane(Plane p) const { return planes_[static_cast<int>(p)].data(); }

    // Sets the colour of index 0-15 (levels 0-15); programs the hardware
    // entry with bits 1 and 2 of the index exchanged, so that a pixel drawn
    // as index k (bit 1 in B800h, bit 2 in B000h) shows this colour. An index
    // outside 0-15 changes nothing; a negative level counts as 0.
    void setPaletteEntry(int index, int red, int green, int blue);
    // The hardware entry that index k programs (bits 1 and 2 exchanged).
    static int hardwareIndexOf(int index);
    // The colour index of the pixel at (x, y) as the renderer wrote it
    // (bit 1 from B800h, bit 2 from B000h); 0 outside the screen.
    int indexAt(int x, int y) const;
    // The hardware palette entry 0-15.
    const Rgb4& hardwareEntry(int hw) const { return hardware_[hw & 15]; }
    // The hardware palette number of the pixel at (x, y), read in plane
    // order; 0 outside the screen.
    int hardwareIndexAt(int x, int y) const;
    // Counts every change of memory or palette; front ends use it to skip unchanged frames.
    std::uint64_t generation() const { return generation_; }
    // Plane memory is written directly by callers; they call touch() after.
    void touch() { ++generation_; }

  private:
    void setDefaultPalette();

    std::array<std::array<std::uint8_t, planeSize>, 4> planes_{};
    std::array<Rgb4, 16> hardware_{};
    std::array<std::uint8_t, pixelCount> packed_{};
    std::array<Rgb8, 256> palette256_{};
    GraphicsMode mode_ = GraphicsMode::sixteenColours;
    bool open_ = false;
    bool openFails_ = false;
    std::uint64_t generation_ = 0;
};

}  // namespace quillon
