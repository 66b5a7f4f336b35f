// A picture read from an image file (GIF, PNG, JPEG or BMP): bytes in, RGBA pixels or the reason
// out.
#include "gfx/image_picture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quillon {

namespace {

// An extension and the format it names.
struct Extension {
    std::string_view text;  // upper case, without the dot
    ImageFormat format;
};
constexpr std::array<Extension, 5> extensions = {{
    {"GIF", ImageFormat::gif},
    {"PNG", ImageFormat::png},
    {"JPG", ImageFormat::jpeg},
    {"JPEG", ImageFormat::jpeg},
    {"BMP", ImageFormat::bmp},
}};

// True when the bytes begin with the signature.
bool startsWith(std::span<const std::uint8_t> bytes, std::string_view signature) {
    return bytes.size() >= signature.size() &&
           std::memcmp(bytes.data(), signature.data(), signature.size()) == 0;
}

}  // namespace

bool pictureSizeAllowed(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= ImageLimits::maxSide &&
           height <= ImageLimits::maxSide && width * height <= ImageLimits::maxPixels;
}

ImageFormat imageFormatOfName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return ImageFormat::none;
    const std::string_view ext = name.substr(dot + 1);
    for (const Extension& e : extensions) {
        // ASCII letters only: a trail byte of a double-byte name is no letter here.
        if (ext.size() == e.text.size() &&
            std::equal(ext.begin(), ext.end(), e.text.begin(), [](char a, char b) {
                return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 32) : a) == b;
            })) {
            return e.format;
        }
    }
    return ImageFormat::none;
}

ImageFormat imageFormatOfBytes(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) return ImageFormat::gif;
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n")) return ImageFormat::png;
    if (startsWith(bytes, "\xFF\xD8\xFF")) return ImageFormat::jpeg;
    if (startsWith(bytes, "BM")) return ImageFormat::bmp;
    return ImageFormat::none;
}

}  // namespace quillon
