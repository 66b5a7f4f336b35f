// The linked image decoders: one entry that picks the decoder by the file's signature.
#pragma once

#include <cstdint>
#include <span>

#include "gfx/image_picture.h"

namespace quillon {

// Decodes GIF, PNG, JPEG or BMP bytes (chosen by their signature, whatever
// the name says) into `out`: none, or the reason with `out` empty. Bytes
// beyond ImageLimits::maxFileBytes are refused as tooLarge.
ImageError decodeImage(std::span<const std::uint8_t> bytes, RgbaPicture& out);

// The four formats' decoders, each checking the size its header claims
// before it decodes a pixel (see ImageLimits).
ImageError decodeGif(std::span<const std::uint8_t> bytes, RgbaPicture& out);
ImageError decodePng(std::span<const std::uint8_t> bytes, RgbaPicture& out);
ImageError decodeJpeg(std::span<const std::uint8_t> bytes, RgbaPicture& out);
ImageError decodeBmp(std::span<const std::uint8_t> bytes, RgbaPicture& out);

// The decoders linked into the caller, for tests and tools; the program
// loads them as a module instead.
class LinkedImageDecoder : public ImageDecoder {
  public:
    ImageError decode(std::span<const std::uint8_t> bytes, RgbaPicture& out) override {
        return decodeImage(bytes, out);
    }
};

}  // namespace quillon
