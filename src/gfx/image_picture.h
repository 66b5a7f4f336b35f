// A picture read from an image file (GIF, PNG, JPEG or BMP): bytes in, RGBA pixels or the reason
// out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quillon {

// The image formats a cel may be stored in besides the cel file's own.
enum class ImageFormat { none, gif, png, jpeg, bmp };

// Why an image gave no picture.
enum class ImageError {
    none,         // the picture was read
    unknownForm,  // the bytes are none of the four formats
    tooLarge,     // the picture or the file claims more than imageLimits allow
    damaged,      // the decoder found the data broken or cut short
    unavailable,  // the decoders could not be loaded
};

// What an image may claim: a picture larger than this is refused from its
// header, before any pixel is decoded, so that a damaged or hostile file
// costs bounded memory (a picture of the largest size is 16 MB of RGBA).
struct ImageLimits {
    static constexpr int maxSide = 4096;                                // pixels a side
    static constexpr std::int64_t maxPixels = 16LL * 640 * 400;         // 16 screens
    static constexpr std::size_t maxFileBytes = std::size_t{32} << 20;  // 32 MiB
};

// True when a picture of width x height is within ImageLimits (and not empty).
bool pictureSizeAllowed(std::int64_t width, std::int64_t height);

// Decoded pixels: width x height, rows top first, four bytes a pixel in the
// order red, green, blue, alpha (alpha 0 is transparent, 255 opaque).
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The format a file name's extension names (.GIF, .PNG, .JPG, .JPEG, .BMP in
// any case); none for every other name, the cel files among them.
ImageFormat imageFormatOfName(std::string_view name);
// The format the first bytes of a file show (its signature); none when they
// show no known one.
ImageFormat imageFormatOfBytes(std::span<const std::uint8_t> bytes);

// Turns the bytes of an image file into a picture. The program's decoders
// live in a module that is loaded only when a picture is first asked for;
// tests and tools may hand the linked decoders instead.
class ImageDecoder {
  public:
    virtual ~ImageDecoder() = default;
    // Decodes one picture (a GIF's first image on its logical screen): none
    // with `out` filled, or the reason, with `out` left empty.
    virtual ImageError decode(std::span<const std::uint8_t> bytes, RgbaPicture& out) = 0;
};

}  // namespace quillon
