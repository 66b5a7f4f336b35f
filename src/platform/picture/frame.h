// The picture a PC-98 monitor shows: the text screen over the graphics screen, 640 x 400 RGB.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

class Font;
class GraphicsPort;
class TextScreen;

struct Frame {
    static constexpr int width = 640;
    static constexpr int height = 400;
    std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(width * height * 3);  // row-major RGB
};

// Composes the frame: 8 x 16 text cells (16 x 16 for a double-byte
// character) in the cell's text colour, reverse cells inverted, the graphics
// beneath everywhere else, in the graphics screen's mode: in 16 colours a
// 4-bit level L shows as 17 x L, in 256 colours the palette's 8-bit levels
// show as they are.
void composeFrame(const TextScreen& text, const GraphicsPort& graphics, const Font& font,
                  Frame& out);
// The graphics screen alone.
void composeGraphics(const GraphicsPort& graphics, Frame& out);

// PNG dumps of the frame and of the graphics screen alone; false on an I/O error.
bool writeFrameDump(const std::string& path, const TextScreen& text, const GraphicsPort& graphics,
                    const Font& font);
bool writeGraphicsDump(const std::string& path, const GraphicsPort& graphics);

}  // namespace quillon
