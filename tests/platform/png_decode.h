// Test support: decodes PNG bytes to 8-bit RGB with libpng's simplified reader.
#pragma once

#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quillon::test {

struct DecodedPng {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    bool ok = false;
};

// Decodes PNG bytes; ok is false when they are not a readable PNG.
inline DecodedPng decodePng(const std::string& bytes) {
    DecodedPng out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return out;
    image.format = PNG_FORMAT_RGB;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.ok = true;
    return out;
}

}  // namespace quillon::test
