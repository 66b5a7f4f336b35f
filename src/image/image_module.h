// The image decoders as a module of their own, loaded only when an image cel is shown: its entry.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

struct RgbaPicture;

// The file name of the module (found as the window module is).
inline constexpr const char* imageModuleFileName = "quillon-image.so";

// The name of the function the module offers, and its type: decodeImage of
// `size` bytes into `out`, the result an ImageError as int. The number in
// the name changes whenever the type or the types handed over change.
inline constexpr const char* imageModuleEntryName = "quillon_decode_image_1";
using ImageModuleEntry = int (*)(const std::uint8_t* bytes, std::size_t size, RgbaPicture& out);

}  // namespace quillon
