// The linked image decoders: one entry that picks the decoder by the file's signature.
#include "image/decode_image.h"

namespace quillon {

ImageError decodeImage(std::span<const std::uint8_t> bytes, RgbaPicture& out) {
    out = {};
    if (bytes.size() > ImageLimits::maxFileBytes) return ImageError::tooLarge;
    ImageError e = ImageError::unknownForm;
    switch (imageFormatOfBytes(bytes)) {
        case ImageFormat::gif:
            e = decodeGif(bytes, out);
            break;
        case ImageFormat::png:
            e = decodePng(bytes, out);
            break;
        case ImageFormat::jpeg:
            e = decodeJpeg(bytes, out);
            break;
        case ImageFormat::bmp:
            e = decodeBmp(bytes, out);
            break;
        case ImageFormat::none:
            break;
    }
    if (e != ImageError::none) out = {};
    return e;
}

}  // namespace quillon
