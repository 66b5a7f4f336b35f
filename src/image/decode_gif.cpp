// GIF pictures through giflib: the first image on its logical screen, its transparent index clear.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "image/decode_image.h"

namespace quillon {

namespace {

// The bytes giflib reads from, and how far it has read.
struct GifSource {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

// giflib's read callback: up to n bytes from the source.
int readFromSource(GifFileType* gif, GifByteType* to, int n) {
    auto* src = static_cast<GifSource*>(gif->UserData);
    const std::size_t k =
        std::min(static_cast<std::size_t>(std::max(n, 0)), src->bytes.size() - src->at);
    std::memcpy(to, src->bytes.data() + src->at, k);
    src->at += k;
    return static_cast<int>(k);
}

struct GifClose {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// The transparent index a graphic control extension names; -1 for none.
int transparentIndexOf(const GifByteType* ext) {
    if (ext == nullptr || ext[0] < 4 || (ext[1] & 1) == 0) return -1;
    return ext[4];
}

// Skips the sub-blocks of an extension after its first; false on a read error.
bool skipExtension(GifFileType* gif) {
    GifByteType* ext = nullptr;
    do {
        if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return false;
    } while (ext != nullptr);
    return true;
}

// Reads the image whose descriptor was just read onto the canvas (every
// pixel transparent beforehand): its rows in file order, interlaced ones in
// their four passes.
ImageError readImage(GifFileType* gif, int transparent, RgbaPicture& out) {
    const GifImageDesc& d = gif->Image;
    const ColorMapObject* map = d.ColorMap != nullptr ? d.ColorMap : gif->SColorMap;
    if (map == nullptr || d.Width <= 0 || d.Height <= 0) return ImageError::damaged;
    std::vector<GifPixelType> line(static_cast<std::size_t>(d.Width));
    // Row order: one pass for a plain image, four for an interlaced one.
    constexpr int plainStart[] = {0}, plainStep[] = {1};
    constexpr int interStart[] = {0, 4, 2, 1}, interStep[] = {8, 8, 4, 2};
    const int passes = d.Interlace ? 4 : 1;
    for (int p = 0; p < passes; ++p) {
        const int start = d.Interlace ? interStart[p] : plainStart[0];
        const int step = d.Interlace ? interStep[p] : plainStep[0];
        for (int y = start; y < d.Height; y += step) {
            if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) return ImageError::damaged;
            const int row = d.Top + y;
            for (int x = 0; x < d.Width; ++x) {
                const int i = line[static_cast<std::size_t>(x)];
                if (i == transparent || i >= map->ColorCount) continue;  // stays clear
                std::uint8_t* px =
                    &out.rgba[(static_cast<std::size_t>(row) * out.width + d.Left + x) * 4];
                const GifColorType& c = map->Colors[i];
                px[0] = c.Red;
                px[1] = c.Green;
                px[2] = c.Blue;
                px[3] = 255;
            }
        }
    }
    return ImageError::none;
}

}  // namespace

ImageError decodeGif(std::span<const std::uint8_t> bytes, RgbaPicture& out) {
    GifSource source{bytes};
    int error = 0;
    std::unique_ptr<GifFileType, GifClose> gif(DGifOpen(&source, readFromSource, &error));
    if (!gif) return ImageError::damaged;
    if (!pictureSizeAllowed(std::max(gif->SWidth, 1), std::max(gif->SHeight, 1))) {
        return ImageError::tooLarge;
    }
    int transparent = -1;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return ImageError::damaged;
        if (type == TERMINATE_RECORD_TYPE) return ImageError::damaged;  // no image at all
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif.get(), &code, &ext) == GIF_ERROR) return ImageError::damaged;
            if (code == GRAPHICS_EXT_FUNC_CODE) transparent = transparentIndexOf(ext);
            if (ext != nullptr && !skipExtension(gif.get())) return ImageError::damaged;
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) return ImageError::damaged;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return ImageError::damaged;
        const GifImageDesc& d = gif->Image;
        if (d.Left < 0 || d.Top < 0) return ImageError::damaged;
        // The canvas is the logical screen, grown to hold an image that
        // reaches beyond it.
        const std::int64_t w = std::max<std::int64_t>(gif->SWidth, std::int64_t{d.Left} + d.Width);
        const std::int64_t h = std::max<std::int64_t>(gif->SHeight, std::int64_t{d.Top} + d.Height);
        if (!pictureSizeAllowed(w, h)) return ImageError::tooLarge;
        out.width = static_cast<int>(w);
        out.height = static_cast<int>(h);
        out.rgba.assign(static_cast<std::size_t>(w * h * 4), 0);
        return readImage(gif.get(), transparent, out);
    }
}

}  // namespace quillon
