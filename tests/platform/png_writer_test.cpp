// The PNG writer: pictures come back pixel for pixel, with a palette or without, always the same
// bytes.
#include "platform/picture/png_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/png_decode.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

// A picture of w x h whose pixel (x, y) takes one of `colours` colours.
std::vector<std::uint8_t> picture(int w, int h, int colours) {
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int c = (x * 7 + y * 13) % colours;
            rgb.push_back(static_cast<std::uint8_t>(c & 0xFF));
            rgb.push_back(static_cast<std::uint8_t>((c >> 8) * 40));
            rgb.push_back(static_cast<std::uint8_t>(255 - (c & 0x7F)));
        }
    }
    return rgb;
}

TEST(PngWriterTest, PicturesComeBackPixelForPixel) {
    struct Case {
        int w, h, colours;
    };
    // One colour, the sixteen of the screen, exactly 256 (still a palette)
    // and 257 (stored as plain RGB).
    const Case cases[] = {{3, 2, 1}, {640, 400, 24}, {64, 64, 256}, {64, 64, 257}, {1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " with " << c.colours);
        const auto rgb = picture(c.w, c.h, c.colours);
        const std::string bytes = encodePng(c.w, c.h, rgb.data());
        ASSERT_FALSE(bytes.empty());
        const test::DecodedPng d = test::decodePng(bytes);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.width, c.w);
        EXPECT_EQ(d.height, c.h);
        EXPECT_EQ(d.rgb, rgb);
        EXPECT_EQ(encodePng(c.w, c.h, rgb.data()), bytes);  // deterministic
    }
}

TEST(PngWriterTest, FewColoursGiveASmallFile) {
    const auto rgb = picture(640, 400, 24);
    EXPECT_LT(encodePng(640, 400, rgb.data()).size(), 640u * 400u / 4);
}

TEST(PngWriterTest, BadInputOrPathFails) {
    const auto rgb = picture(2, 2, 2);
    EXPECT_TRUE(encodePng(0, 2, rgb.data()).empty());
    EXPECT_TRUE(encodePng(2, 2, nullptr).empty());
    EXPECT_FALSE(writePng("/nonexistent-dir/x.png", 2, 2, rgb.data()));
    const test::TempDir dir;
    const std::string file = dir.at("x.png");
    ASSERT_TRUE(writePng(file, 2, 2, rgb.data()));
    EXPECT_EQ(std::filesystem::file_size(file), encodePng(2, 2, rgb.data()).size());
}

}  // namespace
}  // namespace quillon
