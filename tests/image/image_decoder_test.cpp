// The image decoders: each format's picture read back, transparency, and files that are refused
// (too large from the header alone, cut short, damaged, of no known form).
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "image/decode_image.h"
#include "support/image_files.h"

namespace quillon::test {
namespace {

// Four colours in blocks; the last one is transparent where asked.
TestPicture sample(bool withClear) {
    return blockPicture(7, 5,
                        {{200, 10, 30, 255},
                         {0, 255, 0, 255},
                         {17, 34, 51, 255},
                         {255, 255, 255, withClear ? 0 : 255}});
}

struct Encoded {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool keepsClear;  // alpha 0 comes back as alpha 0
    int tolerance;    // largest channel difference allowed (lossy JPEG)
};

std::vector<Encoded> everyFormat(bool withClear) {
    const TestPicture p = sample(withClear);
    return {
        {"gif", gifFile(p), true, 0},
        {"gif interlaced", gifFile(p, true), true, 0},
        {"png", pngFile(p), true, 0},
        {"jpeg", jpegFile(p), false, 24},
        {"bmp 24", bmpFile(p, 24), false, 0},
        {"bmp 8", bmpFile(p, 8), false, 0},
        {"bmp 32 fields", bmpFile(p, 32), false, 0},
    };
}

TEST(ImageDecoder, EveryFormatGivesThePictureBack) {
    for (bool withClear : {false, true}) {
        const TestPicture p = sample(withClear);
        for (const Encoded& e : everyFormat(withClear)) {
            SCOPED_TRACE(std::string(e.what) + (withClear ? " with clear pixels" : ""));
            RgbaPicture out;
            ASSERT_EQ(decodeImage(e.bytes, out), ImageError::none);
            ASSERT_EQ(out.width, p.width);
            ASSERT_EQ(out.height, p.height);
            ASSERT_EQ(out.rgba.size(), p.rgba.size());
            for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
                const bool clear = p.rgba[i + 3] == 0 && e.keepsClear;
                EXPECT_EQ(out.rgba[i + 3], clear ? 0 : 255) << i / 4;
                if (clear) continue;
                for (std::size_t c = 0; c < 3; ++c) {
                    EXPECT_LE(std::abs(out.rgba[i + c] - p.rgba[i + c]), e.tolerance)
                        << "pixel " << i / 4 << " channel " << c;
                }
            }
        }
    }
}

// The format is told by the bytes; the name plays no part here.
TEST(ImageDecoder, FormatsAreToldByTheirSignatureAndNameByExtension) {
    EXPECT_EQ(imageFormatOfBytes(gifFile(sample(false))), ImageFormat::gif);
    EXPECT_EQ(imageFormatOfBytes(pngFile(sample(false))), ImageFormat::png);
    EXPECT_EQ(imageFormatOfBytes(jpegFile(sample(false))), ImageFormat::jpeg);
    EXPECT_EQ(imageFormatOfBytes(bmpFile(sample(false), 24)), ImageFormat::bmp);
    const std::pair<const char*, ImageFormat> names[] = {
        {"2c.gif", ImageFormat::gif}, {"A.PNG", ImageFormat::png},
        {"x.Jpg", ImageFormat::jpeg}, {"x.jpeg", ImageFormat::jpeg},
        {"B.bmp", ImageFormat::bmp},  {"HAT.CEL", ImageFormat::none},
        {"GIF", ImageFormat::none},   {"a.gif.cel", ImageFormat::none},
    };
    for (const auto& [name, format] : names) EXPECT_EQ(imageFormatOfName(name), format) << name;
}

// Sets a big-endian 32-bit number (PNG) or a little-endian 16/32-bit one.
void be32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void le(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
// The offset of a JPEG's frame header (SOF0) size fields.
std::size_t jpegSizeAt(const std::vector<std::uint8_t>& b) {
    for (std::size_t i = 2; i + 9 < b.size(); ++i) {
        if (b[i] == 0xFF && b[i + 1] == 0xC0) return i + 5;
    }
    return 0;
}

// Each header made to claim a picture beyond the limits: refused as too
// large before a pixel is decoded (a 60000 x 60000 picture would be 14 GB).
TEST(ImageDecoder, APictureClaimingTooMuchIsRefusedFromItsHeader) {
    const TestPicture p = sample(false);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::function<void(std::vector<std::uint8_t>&, std::uint32_t w, std::uint32_t h)> claim;
    };
    const Case cases[] = {
        {"gif screen", gifFile(p),
         [](auto& b, std::uint32_t w, std::uint32_t h) {
             le(b, 6, w, 2);
             le(b, 8, h, 2);
         }},
        {"png", pngFile(p),
         [](auto& b, std::uint32_t w, std::uint32_t h) {
             be32(b, 16, w);
             be32(b, 20, h);
             be32(b, 29, static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17)));
         }},
        {"jpeg", jpegFile(p),
         [](auto& b, std::uint32_t w, std::uint32_t h) {
             const std::size_t at = jpegSizeAt(b);
             b[at] = static_cast<std::uint8_t>(h >> 8);
             b[at + 1] = static_cast<std::uint8_t>(h);
             b[at + 2] = static_cast<std::uint8_t>(w >> 8);
             b[at + 3] = static_cast<std::uint8_t>(w);
         }},
        {"bmp", bmpFile(p, 24),
         [](auto& b, std::uint32_t w, std::uint32_t h) {
             le(b, 18, w, 4);
             le(b, 22, h, 4);
         }},
    };
    // One side too long, too many pixels with both sides allowed, and both huge.
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
        {4097, 1}, {4000, 4000}, {60000, 60000}};
    for (const Case& c : cases) {
        for (const auto& [w, h] : sizes) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(w) + "x" + std::to_string(h));
            std::vector<std::uint8_t> b = c.bytes;
            c.claim(b, w, h);
            RgbaPicture out;
            EXPECT_EQ(decodeImage(b, out), ImageError::tooLarge);
            EXPECT_TRUE(out.rgba.empty());
        }
    }
}

// Files cut short, with broken data, or of no known form give no picture.
TEST(ImageDecoder, DamagedFilesGiveNoPicture) {
    for (const Encoded& e : everyFormat(true)) {
        SCOPED_TRACE(e.what);
        RgbaPicture out;
        const std::vector<std::uint8_t> head(e.bytes.begin(), e.bytes.begin() + 30);
        EXPECT_EQ(decodeImage(head, out), ImageError::damaged);
        EXPECT_TRUE(out.rgba.empty());
        EXPECT_EQ(out.width, 0);
    }
    // The GIF's picture data broken after its header: no image code stream.
    std::vector<std::uint8_t> gif = gifFile(sample(false));
    gif.resize(gif.size() - 12);
    RgbaPicture out;
    EXPECT_EQ(decodeImage(gif, out), ImageError::damaged);
    // A PNG whose data chunk fails its check.
    std::vector<std::uint8_t> png = pngFile(sample(false));
    png[png.size() - 20] ^= 0xFF;
    EXPECT_EQ(decodeImage(png, out), ImageError::damaged);
    for (const std::string& bytes :
         std::vector<std::string>{"", "KiSS", "GIF8", "BM", std::string(100, 'x')}) {
        EXPECT_NE(
            decodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, out),
            ImageError::none)
            << bytes;
    }
}

}  // namespace
}  // namespace quillon::test
