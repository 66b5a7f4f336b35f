// Image files built for tests: GIF, PNG, JPEG and BMP bytes of a given small picture.
#include "support/image_files.h"

#include <gif_lib.h>
#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace quillon::test {

namespace {

using Colour = std::tuple<int, int, int>;

// The distinct opaque colours in the order met, and each pixel's number
// among them (-1 for a transparent one).
std::vector<Colour> coloursOf(const TestPicture& p, std::vector<int>& numbers) {
    std::map<Colour, int> seen;
    std::vector<Colour> order;
    numbers.clear();
    // The bound skips an incomplete pixel at the end of the bytes.
    for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        if (p.rgba[i + 3] == 0) {
            // Transparent pixels still get an entry, so `numbers` stays one per pixel and can be
            // indexed by y * width + x.
            numbers.push_back(-1);
            continue;
        }
        const Colour c{p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
        // emplace leaves a colour already met with its first number: red, blue, red gives the
        // numbers 0, 1, 0 and the order red, blue.
        auto [it, added] = seen.emplace(c, static_cast<int>(order.size()));
        if (added) order.push_back(c);
        numbers.push_back(it->second);
    }
    return order;
}

// giflib calls this for each piece of output. `UserData` is the vector handed to EGifOpen, and
// returning n reports the whole piece as written.
int writeToVector(GifFileType* gif, const GifByteType* bytes, int n) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + n);
    return n;
}

// Overwrites bytes in place, low byte first; unlike an append, it needs `b` to reach at least to
// at + 1 already.
void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

}  // namespace

TestPicture blockPicture(int width, int height, const std::vector<std::vector<int>>& colours) {
    TestPicture p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The sum x + y makes diagonals: two colours A and B give the rows A B and B A.
            // `colours` must not be empty, or the remainder divides by zero.
            const auto& c = colours[static_cast<std::size_t>(x + y) % colours.size()];
            for (int k : c) p.rgba.push_back(static_cast<std::uint8_t>(k));
        }
    }
    return p;
}

std::vector<std::uint8_t> gifFile(const TestPicture& p, bool interlaced) {
    std::vector<int> numbers;
    const std::vector<Colour> colours = coloursOf(p, numbers);
    const bool clear = std::find(numbers.begin(), numbers.end(), -1) != numbers.end();
    // The index just past the last real colour, so no opaque pixel can share it.
    const int transparent = static_cast<int>(colours.size());
    // A GIF colour table holds a power of two entries. The + 1 keeps room for the transparent
    // index, whether or not it is used: 3 colours give a table of 4, 4 give 8, 255 give 256.
    int size = 2;
    while (size < static_cast<int>(colours.size()) + 1) size *= 2;
    std::vector<GifColorType> table(static_cast<std::size_t>(size));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        table[i] = {static_cast<GifByteType>(std::get<0>(colours[i])),
                    static_cast<GifByteType>(std::get<1>(colours[i])),
                    static_cast<GifByteType>(std::get<2>(colours[i]))};
    }
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, writeToVector, &error);
    ColorMapObject* map = GifMakeMapObject(size, table.data());
    // The transparency extension belongs to GIF89a, and the version has to be chosen before the
    // screen descriptor, which writes the file's signature.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, p.width, p.height, 8, 0, map);
    if (clear) {
        // The flag for a transparent colour, a delay of zero in two bytes, then the transparent
        // index. The block applies to the image that follows, so it must go out before the image
        // descriptor.
        const GifByteType control[4] = {1, 0, 0, static_cast<GifByteType>(transparent)};
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control);
    }
    EGifPutImageDesc(gif, 0, 0, p.width, p.height, interlaced, nullptr);
    // Rows go out in the order the decoder reads them: the four passes of
    // an interlaced image.
    std::vector<int> rows;
    if (interlaced) {
        // For a height of 10 the passes give rows 0 8, then 4, then 2 6, then 1 3 5 7 9.
        for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
            for (int y = start; y < p.height; y += step) rows.push_back(y);
        }
    } else {
        for (int y = 0; y < p.height; ++y) rows.push_back(y);
    }
    for (int y : rows) {
        std::vector<GifPixelType> line;
        for (int x = 0; x < p.width; ++x) {
            const int n = numbers[static_cast<std::size_t>(y * p.width + x)];
            line.push_back(static_cast<GifPixelType>(n < 0 ? transparent : n));
        }
        EGifPutLine(gif, line.data(), p.width);
    }
    // Closing writes the end of the file through the callback, so `out` is complete only after
    // this. The colour map made above is still the caller's and is freed separately.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

std::vector<std::uint8_t> pngFile(const TestPicture& p) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer the call only works out the size; the second call writes the bytes and sets
    // `size` to what it wrote. The row stride of 0 means rows packed without gaps.
    png_image_write_to_memory(&image, nullptr, &size, 0, p.rgba.data(), 0, nullptr);
    std::vector<std::uint8_t> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, p.rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> jpegFile(const TestPicture& p) {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    // The null buffer and zero size let TurboJPEG allocate the output itself, which is why it is
    // copied into the vector and then released with tjFree. 4:4:4 sampling keeps colour at full
    // resolution, so neighbouring small blocks do not share chroma samples.
    tjCompress2(handle, p.rgba.data(), p.width, 0, p.height, TJPF_RGBA, &jpeg, &size, TJSAMP_444,
                95, 0);
    std::vector<std::uint8_t> out(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

std::vector<std::uint8_t> bmpFile(const TestPicture& p, int bits) {
    const bool fields = bits == 32;
    TestPicture opaque = p;  // a BMP has no transparency
    // Without this, coloursOf would number transparent pixels -1, which is no palette index.
    for (std::size_t i = 3; i < opaque.rgba.size(); i += 4) opaque.rgba[i] = 255;
    std::vector<int> numbers;
    const std::vector<Colour> colours =
        bits == 8 ? coloursOf(opaque, numbers) : std::vector<Colour>{};
    // The file header, the info header and, for 32 bits, three colour masks: 66 bytes with masks,
    // 54 without.
    const std::size_t header = 14 + 40 + (fields ? 12 : 0);
    const std::size_t palette = bits == 8 ? 4 * colours.size() : 0;
    // Rows are padded to a multiple of four bytes: 3 pixels at 24 bits need 9 bytes and take 12.
    const std::size_t stride = static_cast<std::size_t>((p.width * bits + 31) / 32 * 4);
    // Zero filled, so row padding and the header fields not set below need no writes of their own.
    std::vector<std::uint8_t> b(header + palette + stride * p.height, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, static_cast<std::uint32_t>(header + palette));
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(p.width));
    // A negative height marks rows stored top first; it must agree with the choice of `fileRow`
    // below.
    put32(b, 22, static_cast<std::uint32_t>(fields ? -p.height : p.height));
    put16(b, 26, 1);
    put16(b, 28, static_cast<std::uint32_t>(bits));
    // Compression 3 says that bit masks follow the info header; 0 is plain uncompressed pixels.
    put32(b, 30, fields ? 3 : 0);
    // The palette holds only the colours in use, so a reader needs this count to know its length;
    // it is 0 at 24 and 32 bits.
    put32(b, 46, static_cast<std::uint32_t>(colours.size()));
    if (fields) {
        // Red, green and blue masks. Read little-endian, they put blue in a pixel's first byte, as
        // the pixel loop writes it.
        put32(b, 54, 0x00FF0000);
        put32(b, 58, 0x0000FF00);
        put32(b, 62, 0x000000FF);
    }
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Palette entries are blue, green, red and a fourth byte left at zero.
        b[header + 4 * i] = static_cast<std::uint8_t>(std::get<2>(colours[i]));
        b[header + 4 * i + 1] = static_cast<std::uint8_t>(std::get<1>(colours[i]));
        b[header + 4 * i + 2] = static_cast<std::uint8_t>(std::get<0>(colours[i]));
    }
    for (int y = 0; y < p.height; ++y) {
        // Bottom up, a picture of height 3 has its top row y = 0 written as file row 2.
        const int fileRow = fields ? y : p.height - 1 - y;
        std::uint8_t* row = &b[header + palette + stride * static_cast<std::size_t>(fileRow)];
        for (int x = 0; x < p.width; ++x) {
            const std::uint8_t* px = &p.rgba[static_cast<std::size_t>((y * p.width + x) * 4)];
            if (bits == 8) {
                row[x] =
                    static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(y * p.width + x)]);
            } else {
                // Three or four bytes a pixel; at 32 bits the fourth, outside all the masks, stays
                // zero.
                const int n = bits / 8;
                row[x * n] = px[2];
                row[x * n + 1] = px[1];
                row[x * n + 2] = px[0];
            }
        }
    }
    return b;
}

}  // namespace quillon::test
