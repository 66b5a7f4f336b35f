// The background colour of the 256-colour page under a picture: one the picture does not use.
#include "gfx/page_background.h"

#include <algorithm>
#include <cstdlib>

namespace quillon {

namespace {

// The backgrounds tried in turn: black first (the page as it always was),
// then a dark blue that keeps the page dark, then colours far from those.
constexpr std::array<Rgb8, 6> candidates = {{
    {0, 0, 0},
    {0, 0, 96},
    {96, 0, 0},
    {255, 255, 255},
    {0, 128, 0},
    {128, 128, 128},
}};

// Two colours this close in every channel are hard to tell apart.
constexpr int nearDifference = 32;

bool isNear(const Rgb8& a, const Rgb8& b) {
    return std::abs(a.r - b.r) < nearDifference && std::abs(a.g - b.g) < nearDifference &&
           std::abs(a.b - b.b) < nearDifference;
}

}  // namespace

Rgb8 pageBackgroundFor(const std::vector<std::uint8_t>& numbers,
                       const std::array<Rgb8, 256>& palette) {
    std::array<std::size_t, 256> pixels{};
    for (std::uint8_t n : numbers) ++pixels[n];
    const std::size_t opaque = numbers.size() - pixels[0];
    // The opaque pixels near a candidate.
    auto nearPixels = [&](const Rgb8& c) {
        std::size_t n = 0;
        for (int k = 1; k < 256; ++k) n += isNear(palette[k], c) ? pixels[k] : 0;
        return n;
    };
    if (2 * nearPixels(candidates[0]) < opaque || opaque == 0) return candidates[0];
    std::size_t best = 1, fewest = nearPixels(candidates[1]);
    for (std::size_t i = 2; i < candidates.size() && fewest > 0; ++i) {
        const std::size_t n = nearPixels(candidates[i]);
        if (n < fewest) {
            fewest = n;
            best = i;
        }
    }
    return candidates[best];
}

}  // namespace quillon
