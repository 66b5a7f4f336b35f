// Cel and palette files built for tests: the old forms (a cel's width and height, then its pixel
// rows packed two to a byte; ten groups of sixteen 12-bit colours) and the forms with the 32-byte
// header.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace quillon::test {

// A cel file: the header and the pixel rows (one colour index per pixel);
// an odd row ends with the given fill nibble.
std::vector<std::uint8_t> celFile(int width, int height, const std::vector<std::vector<int>>& rows,
                                  int fillNibble = 0);

// An old palette file of 320 bytes: colour c of group g is colourOf(g, c),
// red, green and blue from 0 to 15.
std::vector<std::uint8_t> oldKcf(const std::function<std::array<int, 3>(int g, int c)>& colourOf);

// A cel file with the 32-byte header: mark, bits per pixel, size, offsets,
// then the pixel rows as given (already packed for the depth).
std::vector<std::uint8_t> kissCel(int bits, int width, int height, int xOffset, int yOffset,
                                  const std::vector<std::uint8_t>& rows, std::uint8_t mark = 0x20);

// A palette file with the 32-byte header: bits per colour (12 or 24),
// colours per palette, palettes, then the colours as given.
std::vector<std::uint8_t> kissKcf(int bits, int colours, int palettes,
                                  const std::vector<std::uint8_t>& data);

}  // namespace quillon::test
