// Cel files of the old form: a little-endian width and height, then each row's pixels, high nibble
// first.
#include "support/cel_files.h"

namespace quillon::test {

std::vector<std::uint8_t> celFile(int width, int height, const std::vector<std::vector<int>>& rows,
                                  int fillNibble) {
    std::vector<std::uint8_t> out = {
        static_cast<std::uint8_t>(width & 0xFF), static_cast<std::uint8_t>(width >> 8),
        static_cast<std::uint8_t>(height & 0xFF), static_cast<std::uint8_t>(height >> 8)};
    for (const auto& row : rows) {
        for (int x = 0; x < width; x += 2) {
            const int left = row[static_cast<std::size_t>(x)];
            const int right = x + 1 < width ? row[static_cast<std::size_t>(x + 1)] : fillNibble;
            out.push_back(static_cast<std::uint8_t>((left << 4) | right));
        }
    }
    return out;
}

}  // namespace quillon::test
