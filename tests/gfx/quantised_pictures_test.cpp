// The quantised pictures kept by their pixels: what is found is what the quantiser gives, and
// only for the same size and bytes.
#include "gfx/quantised_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quillon::test {
namespace {

// A picture of many colours (more than a palette holds), varied by `seed`.
std::vector<std::uint8_t> manyColours(int width, int height, unsigned seed) {
    std::vector<std::uint8_t> bgra;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            bgra.insert(bgra.end(), {static_cast<std::uint8_t>(x * 7 + (seed >> 28)),
                                     static_cast<std::uint8_t>(y * 5 + (seed >> 24)),
                                     static_cast<std::uint8_t>(x + y), 255});
        }
    }
    return bgra;
}

// True when two results are the same to the byte.
bool same(const QuantisedPicture& a, const QuantisedPicture& b) {
    return a.numbers == b.numbers && a.palette == b.palette &&
           a.meanSquareError == b.meanSquareError;
}

TEST(QuantisedPictures, APictureMetAgainIsWhatTheQuantiserGives) {
    QuantisedPictures kept;
    std::vector<std::uint8_t> a = manyColours(40, 30, 1);
    QuantisedPicture direct, first, again;
    ASSERT_TRUE(quantisePicture(a.data(), 40, 30, direct));
    ASSERT_TRUE(kept.quantise(a.data(), 40, 30, first));
    ASSERT_TRUE(kept.quantise(a.data(), 40, 30, again));
    EXPECT_EQ(kept.hits(), 1u);
    EXPECT_TRUE(same(first, direct));
    EXPECT_TRUE(same(again, direct));

    struct Case {
        const char* what;
        int width, height;
        std::vector<std::uint8_t> bgra;
    };
    std::vector<std::uint8_t> oneByte = a;
    oneByte[4 * 599 + 1] ^= 1;  // the last pixel's green
    const std::vector<Case> misses = {
        {"one byte changed", 40, 30, oneByte},
        {"the same bytes in other rows", 30, 40, a},
        {"fewer rows of the same bytes", 40, 29, a},
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        const std::size_t hits = kept.hits();
        QuantisedPicture viaKept, plain;
        ASSERT_TRUE(kept.quantise(c.bgra.data(), c.width, c.height, viaKept));
        ASSERT_TRUE(quantisePicture(c.bgra.data(), c.width, c.height, plain));
        EXPECT_EQ(kept.hits(), hits);
        EXPECT_TRUE(same(viaKept, plain));
    }
}

TEST(QuantisedPictures, ThePictureUsedLongestAgoMakesRoom) {
    QuantisedPictures kept;
    std::vector<std::vector<std::uint8_t>> pictures;
    for (unsigned s = 0; s <= QuantisedPictures::capacity; ++s)
        pictures.push_back(manyColours(16, 16, s));
    QuantisedPicture q;
    // 0, 1, ..., capacity - 1, then 0 again (now the last used), then one more.
    for (std::size_t i = 0; i < QuantisedPictures::capacity; ++i)
        kept.quantise(pictures[i].data(), 16, 16, q);
    kept.quantise(pictures[0].data(), 16, 16, q);
    EXPECT_EQ(kept.hits(), 1u);
    kept.quantise(pictures[QuantisedPictures::capacity].data(), 16, 16, q);
    kept.quantise(pictures[0].data(), 16, 16, q);
    EXPECT_EQ(kept.hits(), 2u) << "the picture used again stays";
    kept.quantise(pictures[1].data(), 16, 16, q);
    EXPECT_EQ(kept.hits(), 2u) << "the one used longest ago went";
}

}  // namespace
}  // namespace quillon::test
