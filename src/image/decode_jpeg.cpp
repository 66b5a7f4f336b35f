// JPEG pictures through libjpeg-turbo's TurboJPEG interface; CMYK ones turned into RGB.
#include <turbojpeg.h>

#include <memory>

#include "image/decode_image.h"

namespace quillon {

namespace {

struct JpegFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};

// A failure of the last call: a warning (extra bytes after the picture, an
// early end that the library fills in) still gives the picture.
bool failed(int status, tjhandle handle) {
    return status != 0 && tjGetErrorCode(handle) != TJERR_WARNING;
}

// CMYK as Adobe writes it (inverted) into RGB, in place over RGBA-sized pixels.
void cmykToRgba(std::vector<std::uint8_t>& px) {
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        const int k = px[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            px[i + c] = static_cast<std::uint8_t>(px[i + c] * k / 255);
        px[i + 3] = 255;
    }
}

}  // namespace

ImageError decodeJpeg(std::span<const std::uint8_t> bytes, RgbaPicture& out) {
    std::unique_ptr<void, JpegFree> handle(tjInitDecompress());
    if (!handle) return ImageError::damaged;
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    // TurboJPEG takes the bytes as unsigned char*, but only reads them.
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (tjDecompressHeader3(handle.get(), data, size, &width, &height, &subsampling,
                            &colourspace) != 0) {
        return ImageError::damaged;
    }
    if (width <= 0 || height <= 0) return ImageError::damaged;
    if (!pictureSizeAllowed(width, height)) return ImageError::tooLarge;
    const bool cmyk = colourspace == TJCS_CMYK || colourspace == TJCS_YCCK;
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    // A progressive file of very many scans is refused rather than decoded slowly.
    const int status = tjDecompress2(handle.get(), data, size, out.rgba.data(), width, 0, height,
                                     cmyk ? TJPF_CMYK : TJPF_RGBA, TJFLAG_LIMITSCANS);
    if (failed(status, handle.get())) return ImageError::damaged;
    if (cmyk) cmykToRgba(out.rgba);
    return ImageError::none;
}

}  // namespace quillon
