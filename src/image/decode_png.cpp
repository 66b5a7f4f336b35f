// PNG pictures through libpng's simplified reader, any colour type as 8-bit RGBA.
#include <png.h>

#include "image/decode_image.h"

namespace quillon {

ImageError decodePng(std::span<const std::uint8_t> bytes, RgbaPicture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return ImageError::damaged;
    }
    if (!pictureSizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return ImageError::tooLarge;
    }
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    // finish_read frees the reader's memory whether it succeeds or not.
    if (png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) == 0) {
        return ImageError::damaged;
    }
    return ImageError::none;
}

}  // namespace quillon
