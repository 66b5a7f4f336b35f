// Writes pixels into the graphics memory of either mode and wipes rectangles of it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

class GraphicsPort;

// A rectangle of the screen in pixels, already cut to the screen.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Old 4-bit rows into the four planes: byte column c of line r takes the
// bytes 4c to 4c + 3 of row r of src (rows of srcRowBytes bytes, two pixels a
// byte, the high nibble left); the bytes beyond a row count as 0. Writes
// `columns` byte columns of `lines` lines from byte column `column`, line
// `line`, replacing what was there.
void writePackedRows(GraphicsPort& graphics, int column, int line, int columns, int lines,
                     const std::uint8_t* src, std::size_t srcRowBytes);

// Palette numbers (rows of rect.width bytes) into the four planes at the
// rectangle; number 0 is transparent and leaves the pixel as it was.
void writeNumbersToPlanes(GraphicsPort& graphics, const PixelRect& rect,
                          const std::uint8_t* numbers);
// Rows of 4-bit pixels as a headed cel holds them (rows of rowBytes bytes,
// two pixels a byte, the high nibble left) into the four planes at the
// rectangle, rect.width pixels of each; colour 0 is transparent. The same as
// writeNumbersToPlanes with the nibbles unpacked.
void writeNibblesToPlanes(GraphicsPort& graphics, const PixelRect& rect, const std::uint8_t* rows,
                          std::size_t rowBytes);
// The palette numbers of `count` 4-bit pixels from pixel `first` of a row
// (two pixels a byte, the high nibble left), one a byte.
void unpackNibbles(const std::uint8_t* row, int first, int count, std::uint8_t* numbers);
// Palette numbers into the 256-colour memory.
void writeNumbersToPixels(GraphicsPort& graphics, const PixelRect& rect,
                          const std::uint8_t* numbers);

// Sets every pixel of the rectangle to colour 0 in the memory of the screen's mode.
void wipeRect(GraphicsPort& graphics, const PixelRect& rect);

}  // namespace quillon
