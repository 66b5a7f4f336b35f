// The picture a PC-98 monitor shows: the text screen over the graphics screen, 640 x 400 RGB.
#include "platform/picture/frame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/machine/graphics_port.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/font.h"
#include "platform/picture/png_writer.h"

namespace quillon {

namespace {

constexpr int cellWidth = 8;
constexpr int cellHeight = 16;

// For a plane byte, its 8 bits spread one per nibble, leftmost pixel in the lowest nibble.
constexpr std::array<std::uint32_t, 256> makeSpreadBits() {
    std::array<std::uint32_t, 256> t{};
    for (unsigned v = 0; v < 256; ++v) {
        for (unsigned px = 0; px < 8; ++px) t[v] |= ((v >> (7 - px)) & 1u) << (4 * px);
    }
    return t;
}
constexpr std::array<std::uint32_t, 256> spreadBits = makeSpreadBits();

// A 4-bit level as the monitor shows it: 17 x L, levels above 15 as 15.
std::uint8_t level8(std::uint8_t level) {
    return static_cast<std::uint8_t>(17 * std::min<int>(level, 15));
}

// A text colour 0-15: bits 0, 1, 2 are blue, green, red at full level; 8-15 look like 0-7.
Rgb8 textColor(int color) {
    return {static_cast<std::uint8_t>((color & 4) ? 255 : 0),
            static_cast<std::uint8_t>((color & 2) ? 255 : 0),
            static_cast<std::uint8_t>((color & 1) ? 255 : 0)};
}

// The 16-pixel glyph row pattern of a glyph (bit 15 leftmost); an 8-pixel
// glyph standing for a double-byte character is centred in its 16 pixels.
std::uint16_t wideRow(const Glyph& g, int row) {
    const std::uint16_t bits = g.rows[static_cast<std::size_t>(row)];
    return g.width == 16 ? bits : static_cast<std::uint16_t>(bits >> 4);
}

// Which glyph a cell shows and which 8 of its columns: false when it shows none.
bool cellGlyph(const TextScreen& text, const Font& font, int x, int y, const Glyph*& glyph,
               bool& rightHalf) {
    const TextCell& c = text.cell(x, y);
    rightHalf = false;
    glyph = nullptr;
    switch (c.half) {
        case TextCell::Half::single:
            glyph = font.singleByte(c.byte);
            break;
        case TextCell::Half::lead:
            if (x < TextScreen::columns && text.cell(x + 1, y).half == TextCell::Half::trail) {
                glyph = font.doubleByte(c.byte, text.cell(x + 1, y).byte);
            }
            break;
        case TextCell::Half::trail:
            if (x > 1 && text.cell(x - 1, y).half == TextCell::Half::lead) {
                glyph = font.doubleByte(text.cell(x - 1, y).byte, c.byte);
                rightHalf = true;
            }
            break;
    }
    return glyph != nullptr;
}

// The 8 pixels of one row of a cell's glyph, bit 7 leftmost.
std::uint8_t cellRowBits(const Glyph* glyph, bool rightHalf, bool wide, int row) {
    if (glyph == nullptr) return 0;
    if (!wide) return static_cast<std::uint8_t>(glyph->rows[static_cast<std::size_t>(row)] >> 8);
    const std::uint16_t bits = wideRow(*glyph, row);
    return static_cast<std::uint8_t>(rightHalf ? (bits & 0xFF) : (bits >> 8));
}

// Two colours this close in every channel are hard to tell apart.
bool nearlyTheSame(const std::uint8_t* p, const Rgb8& c) {
    constexpr int near = 64;
    return std::abs(p[0] - c.r) < near && std::abs(p[1] - c.g) < near &&
           std::abs(p[2] - c.b) < near;
}

// A text colour light enough for black to set it off (not black, blue or red).
bool isLightInk(const Rgb8& c) {
    return 3 * c.r + 6 * c.g + c.b >= 1000;
}

// The cell's 16 glyph rows, for the outline: bit 7 leftmost.
using CellRows = std::array<std::uint8_t, 16>;

// True when a glyph pixel of the cell lies over graphics of nearly the ink's colour.
bool glyphClashes(const CellRows& rows, const Rgb8& ink, int left, int top, const Frame& out) {
    for (int row = 0; row < cellHeight; ++row) {
        const std::uint8_t* p =
            &out.rgb[static_cast<std::size_t>(((top + row) * Frame::width + left) * 3)];
        for (int px = 0; px < cellWidth; ++px, p += 3) {
            if ((rows[static_cast<std::size_t>(row)] & (0x80 >> px)) != 0 &&
                nearlyTheSame(p, ink)) {
                return true;
            }
        }
    }
    return false;
}

// With text backing, a light reverse cell whose glyph pixels would show
// graphics of nearly its colour shows them black instead (the fill that
// follows leaves them).
void darkenGlyph(const CellRows& rows, const Rgb8& ink, int left, int top, Frame& out) {
    if (!glyphClashes(rows, ink, left, top, out)) return;
    for (int row = 0; row < cellHeight; ++row) {
        std::uint8_t* p =
            &out.rgb[static_cast<std::size_t>(((top + row) * Frame::width + left) * 3)];
        for (int px = 0; px < cellWidth; ++px, p += 3) {
            if (rows[static_cast<std::size_t>(row)] & (0x80 >> px)) p[0] = p[1] = p[2] = 0;
        }
    }
}

// With text backing, a light glyph any of whose pixels lies over graphics
// of nearly its colour gets a black outline: every pixel of the cell beside
// a glyph pixel (in eight directions) that is not one itself.
void drawOutline(const CellRows& rows, const Rgb8& ink, int left, int top, Frame& out) {
    if (!glyphClashes(rows, ink, left, top, out)) return;
    for (int row = 0; row < cellHeight; ++row) {
        std::uint8_t around = 0;
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, cellHeight - 1); ++r) {
            const std::uint8_t b = rows[static_cast<std::size_t>(r)];
            around = static_cast<std::uint8_t>(around | b | (b << 1) | (b >> 1));
        }
        around = static_cast<std::uint8_t>(around & ~rows[static_cast<std::size_t>(row)]);
        std::uint8_t* p =
            &out.rgb[static_cast<std::size_t>(((top + row) * Frame::width + left) * 3)];
        for (int px = 0; px < cellWidth; ++px, p += 3) {
            if (around & (0x80 >> px)) p[0] = p[1] = p[2] = 0;
        }
    }
}

// Draws one text cell over the frame: glyph pixels in the text colour; a
// reverse cell is filled with the text colour and its glyph pixels show
// what lies beneath, as the PC-98 text layer inverts its bit pattern.
void drawCell(const TextScreen& text, const Font& font, int x, int y, Frame& out) {
    const TextCell& c = text.cell(x, y);
    const Glyph* glyph = nullptr;
    bool rightHalf = false;
    cellGlyph(text, font, x, y, glyph, rightHalf);
    if (glyph == nullptr && !c.reverse) return;
    const bool wide = c.half != TextCell::Half::single;
    const Rgb8 ink = textColor(c.color);
    const int left = (x - 1) * cellWidth;
    const int top = (y - 1) * cellHeight;
    if (font.textBacking() && isLightInk(ink)) {
        CellRows rows{};
        for (int row = 0; row < cellHeight; ++row) {
            rows[static_cast<std::size_t>(row)] = cellRowBits(glyph, rightHalf, wide, row);
        }
        if (c.reverse) {
            darkenGlyph(rows, ink, left, top, out);
        } else {
            drawOutline(rows, ink, left, top, out);
        }
    }
    for (int row = 0; row < cellHeight; ++row) {
        std::uint8_t bits = cellRowBits(glyph, rightHalf, wide, row);
        if (c.reverse) bits = static_cast<std::uint8_t>(~bits);
        if (bits == 0) continue;
        std::uint8_t* p =
            &out.rgb[static_cast<std::size_t>(((top + row) * Frame::width + left) * 3)];
        for (int px = 0; px < cellWidth; ++px, p += 3) {
            if (bits & (0x80 >> px)) {
                p[0] = ink.r;
                p[1] = ink.g;
                p[2] = ink.b;
            }
        }
    }
}

// The 256-colour mode: each byte of memory is a palette number, shown in its 8-bit levels.
void composePacked(const GraphicsPort& graphics, Frame& out) {
    const std::uint8_t* pixel = graphics.pixels();
    std::uint8_t* p = out.rgb.data();
    for (int i = 0; i < GraphicsPort::pixelCount; ++i, p += 3) {
        const Rgb8& e = graphics.paletteEntry256(pixel[i]);
        p[0] = e.r;
        p[1] = e.g;
        p[2] = e.b;
    }
}

// The 16-colour mode: four bit planes read in plane order, 4-bit levels.
void composePlanes(const GraphicsPort& graphics, Frame& out) {
    // The RGB bytes of every pair of neighbouring palette numbers (low nibble left).
    std::array<std::array<std::uint8_t, 6>, 256> pairs;
    for (int hw = 0; hw < 16; ++hw) {
        const Rgb4& e = graphics.hardwareEntry(hw);
        const std::uint8_t rgb[3] = {level8(e.r), level8(e.g), level8(e.b)};
        for (int other = 0; other < 16; ++other) {
            std::copy(rgb, rgb + 3, pairs[static_cast<std::size_t>(other << 4 | hw)].begin());
            std::copy(rgb, rgb + 3, pairs[static_cast<std::size_t>(hw << 4 | other)].begin() + 3);
        }
    }
    const std::uint8_t* a = graphics.plane(Plane::A800);
    const std::uint8_t* b = graphics.plane(Plane::B000);
    const std::uint8_t* c = graphics.plane(Plane::B800);
    const std::uint8_t* e = graphics.plane(Plane::E000);
    std::uint8_t* p = out.rgb.data();
    for (int offset = 0; offset < GraphicsPort::planeSize; ++offset, p += 24) {
        // The hardware reads a pixel's palette number in plane order: bit 0
        // from A800h, bit 1 from B000h, bit 2 from B800h, bit 3 from E000h.
        const std::uint32_t numbers = spreadBits[a[offset]] | (spreadBits[b[offset]] << 1) |
                                      (spreadBits[c[offset]] << 2) | (spreadBits[e[offset]] << 3);
        for (int pair = 0; pair < 4; ++pair) {
            std::memcpy(p + 6 * pair, pairs[(numbers >> (8 * pair)) & 0xFF].data(), 6);
        }
    }
}

}  // namespace

void composeGraphics(const GraphicsPort& graphics, Frame& out) {
    out.rgb.resize(static_cast<std::size_t>(Frame::width * Frame::height * 3));
    if (graphics.mode() == GraphicsMode::twoHundredFiftySixColours) {
        composePacked(graphics, out);
    } else {
        composePlanes(graphics, out);
    }
}

void composeFrame(const TextScreen& text, const GraphicsPort& graphics, const Font& font,
                  Frame& out) {
    // A closed graphics screen shows nothing beneath the text.
    if (graphics.isOpen()) {
        composeGraphics(graphics, out);
    } else {
        out.rgb.assign(static_cast<std::size_t>(Frame::width * Frame::height * 3), 0);
    }
    for (int y = 1; y <= TextScreen::rows; ++y) {
        for (int x = 1; x <= TextScreen::columns; ++x) drawCell(text, font, x, y, out);
    }
}

bool writeFrameDump(const std::string& path, const TextScreen& text, const GraphicsPort& graphics,
                    const Font& font) {
    Frame frame;
    composeFrame(text, graphics, font, frame);
    return writePng(path, Frame::width, Frame::height, frame.rgb.data());
}

bool writeGraphicsDump(const std::string& path, const GraphicsPort& graphics) {
    Frame frame;
    composeGraphics(graphics, frame);
    return writePng(path, Frame::width, Frame::height, frame.rgb.data());
}

}  // namespace quillon
