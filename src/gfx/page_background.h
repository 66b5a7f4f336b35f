// The background colour of the 256-colour page under a picture: one the picture does not use.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/machine/graphics_port.h"

namespace quillon {

// The colour for entry 0 (the page's background, behind transparent pixels)
// under a picture of palette numbers 1-255 in `palette`: black, unless half
// or more of the picture's opaque pixels are black or near it (within 32 in
// every channel); then the first of a few fixed colours that the fewest of
// its pixels come near, so that a picture of one colour never vanishes into
// the page while a figure with black lines keeps the black page. Number 0
// in `numbers` is transparent and not counted.
Rgb8 pageBackgroundFor(const std::vector<std::uint8_t>& numbers,
                       const std::array<Rgb8, 256>& palette);

}  // namespace quillon
