// A palette of 255 colours made for a 32-bit picture, and the picture mapped onto it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/machine/graphics_port.h"

namespace quillon {

struct QuantisedPicture {
    // One palette number a pixel: 0 for a transparent pixel (alpha 0), 1 to
    // 255 for the others.
    std::vector<std::uint8_t> numbers;
    // Entry 0 black (the screen's background), 1 to 255 the picture's colours.
    std::array<Rgb8, 256> palette{};
    // Mean square error of the shown colours against the picture's, per
    // channel on the 0-255 scale, over the opaque pixels (0 for a picture of
    // at most 255 colours; about 1-5 is excellent, 20 and more shows).
    double meanSquareError = 0;
};

// Maps the width x height pixels in blue, green, red, alpha order onto a
// palette of at most 255 colours: alpha 0 is transparent, any other alpha
// counts as opaque. False when the quantiser fails (the picture is then not
// shown).
bool quantisePicture(const std::uint8_t* bgra, int width, int height, QuantisedPicture& out);

}  // namespace quillon
