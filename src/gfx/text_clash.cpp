// Whether text on the screen stands over graphics of nearly its own colour, where it is hard to
// read.
#include "gfx/text_clash.h"

#include <cstdlib>

#include "platform/machine/graphics_port.h"
#include "platform/machine/text_screen.h"

namespace quillon {

namespace {

// The colour of a graphics pixel as the monitor shows it.
Rgb8 shownAt(const GraphicsPort& graphics, int x, int y) {
    if (graphics.mode() == GraphicsMode::twoHundredFiftySixColours) {
        return graphics.paletteEntry256(graphics.pixels()[y * GraphicsPort::width + x]);
    }
    const Rgb4& e = graphics.hardwareEntry(graphics.hardwareIndexAt(x, y));
    auto level = [](int l) { return static_cast<std::uint8_t>(17 * (l > 15 ? 15 : l)); };
    return {level(e.r), level(e.g), level(e.b)};
}

}  // namespace

bool textClashesWithGraphics(const TextScreen& text, const GraphicsPort& graphics) {
    if (!graphics.isOpen()) return false;
    for (int y = 1; y <= TextScreen::rows; ++y) {
        for (int x = 1; x <= TextScreen::columns; ++x) {
            const TextCell& c = text.cell(x, y);
            if (c.reverse || c.byte == ' ' || c.byte == 0) continue;
            // Text colours: bits 0, 1, 2 are blue, green, red at full level.
            const Rgb8 ink{static_cast<std::uint8_t>((c.color & 4) ? 255 : 0),
                           static_cast<std::uint8_t>((c.color & 2) ? 255 : 0),
                           static_cast<std::uint8_t>((c.color & 1) ? 255 : 0)};
            if (3 * ink.r + 6 * ink.g + ink.b < 1000) continue;  // black, blue, red
            for (int row = 0; row < 16; ++row) {
                for (int px = 0; px < 8; ++px) {
                    const Rgb8 b = shownAt(graphics, (x - 1) * 8 + px, (y - 1) * 16 + row);
                    if (std::abs(b.r - ink.r) < 64 && std::abs(b.g - ink.g) < 64 &&
                        std::abs(b.b - ink.b) < 64) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace quillon
