// Cel files of the old form built for tests: the width and height, then the pixel rows packed two
// to a byte.
#pragma once

#include <cstdint>
#include <vector>

namespace quillon::test {

// A cel file: the header and the pixel rows (one colour index per pixel);
// an odd row ends with the given fill nibble.
std::vector<std::uint8_t> celFile(int width, int height, const std::vector<std::vector<int>>& rows,
                                  int fillNibble = 0);

}  // namespace quillon::test
