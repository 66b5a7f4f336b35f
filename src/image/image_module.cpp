// The entry of the image module: the one symbol the program looks up after loading it.
#include "image/image_module.h"

#include "image/decode_image.h"

// Decodes the image bytes (see decodeImage) into `out`.
extern "C" __attribute__((visibility("default"))) int quillon_decode_image_1(
    const std::uint8_t* bytes, std::size_t size, quillon::RgbaPicture& out) {
    return static_cast<int>(quillon::decodeImage({bytes, size}, out));
}

namespace {

// The entry has the type the program calls it by.
[[maybe_unused]] constexpr quillon::ImageModuleEntry entryHasItsType = &quillon_decode_image_1;

}  // namespace
