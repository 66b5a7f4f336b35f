// Cel and palette files of both forms: little-endian numbers, old cels' rows high nibble first,
// old colours as red and blue in one byte and green in the next, headers of 32 bytes.
#include "support/cel_files.h"

namespace quillon::test {

namespace {

// Appends `n` as two little-endian bytes.
void put16(std::vector<std::uint8_t>& out, int n) {
    // Masking works for negative numbers too: -1 goes out as FF FF, its two's complement form.
    out.push_back(static_cast<std::uint8_t>(n & 0xFF));
    out.push_back(static_cast<std::uint8_t>((n >> 8) & 0xFF));
}

}  // namespace

std::vector<std::uint8_t> celFile(int width, int height, const std::vector<std::vector<int>>& rows,
                                  int fillNibble) {
    std::vector<std::uint8_t> out;
    put16(out, width);
    put16(out, height);
    for (const auto& row : rows) {
        // Each step packs two pixels. At an odd width the last pixel has no right neighbour, so
        // `fillNibble` takes the low half: width 3, row {1, 2, 3} and fill 0 give 0x12, 0x30.
        for (int x = 0; x < width; x += 2) {
            const int left = row[static_cast<std::size_t>(x)];
            const int right = x + 1 < width ? row[static_cast<std::size_t>(x + 1)] : fillNibble;
            // Nothing is masked here, so a colour index above 15 on the right would run into the
            // left pixel's nibble.
            out.push_back(static_cast<std::uint8_t>((left << 4) | right));
        }
    }
    return out;
}

std::vector<std::uint8_t> oldKcf(const std::function<std::array<int, 3>(int g, int c)>& colourOf) {
    std::vector<std::uint8_t> out;
    for (int g = 0; g < 10; ++g) {
        for (int c = 0; c < 16; ++c) {
            const auto [red, green, blue] = colourOf(g, c);
            // Red 15, green 2, blue 7 become the bytes F7 02; at two bytes a colour, 10 groups of
            // 16 make the 320 bytes.
            out.push_back(static_cast<std::uint8_t>((red << 4) | blue));
            out.push_back(static_cast<std::uint8_t>(green));
        }
    }
    return out;
}

std::vector<std::uint8_t> kissCel(int bits, int width, int height, int xOffset, int yOffset,
                                  const std::vector<std::uint8_t>& rows, std::uint8_t mark) {
    std::vector<std::uint8_t> out = {'K', 'i', 'S', 'S', mark, static_cast<std::uint8_t>(bits),
                                     0,   0};
    for (int n : {width, height, xOffset, yOffset}) put16(out, n);
    // The fields so far fill 16 bytes; the zeros up to 32 make the pixel rows start right behind
    // the header.
    out.resize(32, 0);
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

std::vector<std::uint8_t> kissKcf(int bits, int colours, int palettes,
                                  const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out = {'K', 'i', 'S', 'S', 0x10, static_cast<std::uint8_t>(bits),
                                     0,   0};
    put16(out, colours);
    put16(out, palettes);
    // Only 12 bytes are filled here, as a palette header carries two numbers where a cel's carries
    // four.
    out.resize(32, 0);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace quillon::test
