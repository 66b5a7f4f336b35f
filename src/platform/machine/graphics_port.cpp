// The PC-98 graphics screen: plane memory and the analog palette with its index bit exchange, the
// 256-colour packed memory and palette, open, clear and the mode.
#include "platform/machine/graphics_port.h"

#include <algorithm>

namespace quillon {

namespace {

// A level as the palette keeps it: negative counts as 0, large is kept up to 255.
std::uint8_t level(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

}  // namespace

GraphicsPort::GraphicsPort() {
    setDefaultPalette();
}

// The analog palette as the machine starts: entries 1-7 the eight digital
// colours at half level (bit 0 blue, bit 1 red, bit 2 green), 8 grey, 9-15 at
// full level.
void GraphicsPort::setDefaultPalette() {
    for (int hw = 0; hw < 16; ++hw) {
        const int on = (hw & 8) != 0 ? 15 : 7;
        if (hw == 8) {
            hardware_[8] = {4, 4, 4};
            continue;
        }
        const auto l = static_cast<std::uint8_t>(on);
        hardware_[static_cast<std::size_t>(hw)] = {
            static_cast<std::uint8_t>((hw & 2) != 0 ? l : 0),
            static_cast<std::uint8_t>((hw & 4) != 0 ? l : 0),
            static_cast<std::uint8_t>((hw & 1) != 0 ? l : 0)};
    }
    ++generation_;
}

bool GraphicsPort::open() {
    if (openFails_) return false;
    open_ = true;
    mode_ = GraphicsMode::sixteenColours;
    clear();
    setDefaultPalette();
    return true;
}

void GraphicsPort::clear() {
    for (auto& p : planes_) p.fill(0);
    packed_.fill(0);
    ++generation_;
}

void GraphicsPort::setMode(GraphicsMode m) {
    if (m == mode_) return;
    mode_ = m;
    if (m == GraphicsMode::sixteenColours) {
        for (auto& p : planes_) p.fill(0);
    } else {
        packed_.fill(0);
    }
    ++generation_;
}

void GraphicsPort::setPaletteEntry256(int index, int red, int green, int blue) {
    if (index < 0 || index > 255) return;
    palette256_[static_cast<std::size_t>(index)] = {level(red), level(green), level(blue)};
    ++generation_;
}

int GraphicsPort::hardwareIndexOf(int index) {
    return (index & 9) | ((index & 2) << 1) | ((index & 4) >> 1);
}

void GraphicsPort::setPaletteEntry(int index, int red, int green, int blue) {
    if (index < 0 || index > 15) return;
    hardware_[static_cast<std::size_t>(hardwareIndexOf(index))] = {level(red), level(green),
                                                                   level(blue)};
    ++generation_;
}

int GraphicsPort::hardwareIndexAt(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) return 0;
    const int offset = y * bytesPerLine + x / 8;
    const int bit = 7 - x % 8;
    int hw = 0;
    for (int p = 0; p < 4; ++p) {
        hw |= ((planes_[static_cast<std::size_t>(p)][static_cast<std::size_t>(offset)] >> bit) & 1)
              << p;
    }
    return hw;
}

int GraphicsPort::indexAt(int x, int y) const {
    return hardwareIndexOf(hardwareIndexAt(x, y));
}

}  // namespace quillon
