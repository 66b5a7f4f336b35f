// Image files built for tests: GIF, PNG, JPEG and BMP bytes of a given small picture.
#pragma once

#include <cstdint>
#include <vector>

namespace quillon::test {

// A picture to encode: width x height pixels, four bytes each (red, green,
// blue, alpha), rows top first.
struct TestPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture of blocks: pixel (x, y) takes colours[(x + y) % colours.size()]
// (each red, green, blue, alpha).
TestPicture blockPicture(int width, int height, const std::vector<std::vector<int>>& colours);

// A GIF of the picture: its distinct opaque colours (at most 255) in the
// global colour table, alpha 0 as the transparent index (when any pixel
// has it), interlaced when asked.
std::vector<std::uint8_t> gifFile(const TestPicture& p, bool interlaced = false);
// A PNG of the picture with its alpha.
std::vector<std::uint8_t> pngFile(const TestPicture& p);
// A baseline JPEG of the picture at quality 95 (alpha dropped).
std::vector<std::uint8_t> jpegFile(const TestPicture& p);
// A BMP of the picture: 24 bits bottom up, 8 bits with a palette of its
// colours (at most 256) bottom up, or 32 bits with bit fields top down
// (alpha dropped).
std::vector<std::uint8_t> bmpFile(const TestPicture& p, int bits);

}  // namespace quillon::test
