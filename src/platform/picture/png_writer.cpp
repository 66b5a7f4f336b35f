// PNG files of 8-bit RGB pictures (the frame and graphics dumps).
#include "platform/picture/png_writer.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace quillon {

namespace {

// Builds a palette and one index per pixel, in order of first appearance;
// false when the picture has more than 256 colours.
bool toIndexed(int width, int height, const std::uint8_t* rgb, std::vector<std::uint8_t>& palette,
               std::vector<std::uint8_t>& indices) {
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::unordered_map<std::uint32_t, std::uint8_t> seen;
    palette.clear();
    indices.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = rgb + 3 * i;
        // Packs the three channels into one integer, so that equal keys mean equal colours: (255,
        // 128, 0) gives 0xFF8000.
        const std::uint32_t key = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        auto it = seen.find(key);
        if (it == seen.end()) {
            // The test comes before the insertion: the 256th colour still gets index 255, the last
            // that fits in a byte, and a 257th ends the search with both vectors partly filled.
            if (seen.size() == 256) return false;
            // The index is the count before insertion, which is also the colour's place in the
            // palette, as both grow together. The map is never iterated, so its order cannot
            // affect the output.
            it = seen.emplace(key, static_cast<std::uint8_t>(seen.size())).first;
            palette.insert(palette.end(), p, p + 3);
        }
        indices[i] = it->second;
    }
    return true;
}

// Runs libpng's memory writer twice: once for the size, once for the bytes.
std::string encode(png_image& image, const void* buffer, png_int_32 stride, const void* colormap) {
    png_alloc_size_t size = 0;
    // With a null destination libpng only reports the size needed; the second call takes that size
    // as the room available.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, buffer, stride, colormap)) {
        png_image_free(&image);
        return {};
    }
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, buffer, stride, colormap)) {
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

}  // namespace

std::string encodePng(int width, int height, const std::uint8_t* rgb) {
    if (width <= 0 || height <= 0 || rgb == nullptr) return {};
    png_image image;
    // libpng expects the fields not set here, such as its opaque pointer, to be zero.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);

    std::vector<std::uint8_t> palette;
    std::vector<std::uint8_t> indices;
    if (toIndexed(width, height, rgb, palette, indices)) {
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = static_cast<png_uint_32>(palette.size() / 3);
        return encode(image, indices.data(), width, palette.data());
    }
    image.format = PNG_FORMAT_RGB;
    // The stride counts components, not pixels: three per pixel here, one for the indices above.
    return encode(image, rgb, width * 3, nullptr);
}

bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgb) {
    const std::string bytes = encodePng(width, height, rgb);
    // Checked before opening, since "wb" would empty an existing file.
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closed even after a short write; buffered bytes may fail only here, so both results count.
    const bool closed = std::fclose(f) == 0;
    return written && closed;
}

}  // namespace quillon
