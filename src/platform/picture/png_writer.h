// PNG files of 8-bit RGB pictures (the frame and graphics dumps).
#pragma once

#include <cstdint>
#include <string>

namespace quillon {

// Encodes a row-major 8-bit RGB picture as PNG bytes; empty on failure. A
// picture of at most 256 colours is stored with a palette (small files for
// the test suite's expected frames); the encoding is deterministic: the same
// picture always gives the same bytes.
std::string encodePng(int width, int height, const std::uint8_t* rgb);

// Writes the PNG to a file; false when it cannot be written.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgb);

}  // namespace quillon
