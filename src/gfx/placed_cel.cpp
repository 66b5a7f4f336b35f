// A cel file read as full-colour pixels where it stands on a play field, only the part inside a
// window of it.
#include "gfx/placed_cel.h"

#include <algorithm>
#include <vector>

#include "gfx/cel_file.h"
#include "gfx/image_picture.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

FieldRect FieldRect::intersect(const FieldRect& o) const {
    const int left = std::max(x, o.x);
    const int top = std::max(y, o.y);
    const int right = std::min(x + width, o.x + o.width);
    const int bottom = std::min(y + height, o.y + o.height);
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

FieldRect FieldRect::unite(const FieldRect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    const int left = std::min(x, o.x);
    const int top = std::min(y, o.y);
    const int right = std::max(x + width, o.x + o.width);
    const int bottom = std::max(y + height, o.y + o.height);
    return {left, top, right - left, bottom - top};
}

Rgba paletteColour(const CelPalette& palette, int index) {
    const KcfPalettes* p = palette.palettes;
    if (p == nullptr || index < 0 || index >= p->colours) return {0, 0, 0, 255};
    const KcfPalettes::Levels& c = p->at(palette.group, index);
    if (p->bitsPerColour != 12) return {c.red, c.green, c.blue, 255};
    const auto wide = [](std::uint8_t l) {
        return static_cast<std::uint8_t>(17 * std::min<int>(l, 15));
    };
    return {wide(c.red), wide(c.green), wide(c.blue), 255};
}

namespace {

// The file bytes that hold the columns [from, to) of a row of the kind.
void byteSpan(CelKind kind, int from, int to, std::uint32_t& first, std::uint32_t& count) {
    switch (kind) {
        case CelKind::palette8:
            first = static_cast<std::uint32_t>(from);
            count = static_cast<std::uint32_t>(to - from);
            return;
        case CelKind::rgba32:
            first = 4 * static_cast<std::uint32_t>(from);
            count = 4 * static_cast<std::uint32_t>(to - from);
            return;
        case CelKind::old4:
        case CelKind::palette4:
            break;
    }
    first = static_cast<std::uint32_t>(from / 2);
    count = static_cast<std::uint32_t>((to - 1) / 2 - from / 2 + 1);
}

// The pixel of column `column` of a row whose bytes from the column `from`
// are `bytes`, in the cel's colours; number 0 (alpha 0) transparent.
Rgba pixelOf(CelKind kind, const std::uint8_t* bytes, int from, int column,
             const std::vector<Rgba>& colours) {
    int number = 0;
    switch (kind) {
        case CelKind::rgba32: {
            const std::uint8_t* p = bytes + 4 * (column - from);
            return {p[2], p[1], p[0], p[3]};  // blue, green, red, alpha in the file
        }
        case CelKind::palette8:
            number = bytes[column - from];
            break;
        case CelKind::old4:
        case CelKind::palette4: {
            const std::uint8_t b = bytes[column / 2 - from / 2];
            number = (column & 1) != 0 ? (b & 15) : (b >> 4);
            break;
        }
    }
    if (number == 0) return {0, 0, 0, 0};
    return colours[static_cast<std::size_t>(number)];
}

// The image cel in the file, decoded, standing at the object's place.
int readPlacedImage(ByteFile& file, int objectX, int objectY, const FieldRect& window,
                    ImageDecoder* images, PlacedCel& out) {
    if (images == nullptr || file.size() > ImageLimits::maxFileBytes) return invalidFormatResult;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
    if (file.readAt(0, bytes.data(), bytes.size()) != bytes.size()) return IoResult::endOfFile;
    RgbaPicture picture;
    if (images->decode(bytes, picture) != ImageError::none) return invalidFormatResult;
    PlacedCel placed;
    placed.whole = {objectX, objectY, picture.width, picture.height};
    placed.part = placed.whole.intersect(window);
    if (placed.part.empty()) {
        placed.part.width = placed.part.height = 0;
        out = std::move(placed);
        return IoResult::ok;
    }
    placed.pixels = Picture::filled(placed.part.width, placed.part.height, {0, 0, 0, 0});
    const std::size_t rowBytes = static_cast<std::size_t>(placed.part.width) * 4;
    for (int r = 0; r < placed.part.height; ++r) {
        const std::size_t from = (static_cast<std::size_t>(placed.part.y - objectY + r) *
                                      static_cast<std::size_t>(picture.width) +
                                  static_cast<std::size_t>(placed.part.x - objectX)) *
                                 4;
        std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    placed.pixels.rgba.begin() +
                        static_cast<std::ptrdiff_t>(static_cast<std::size_t>(r) * rowBytes));
    }
    out = std::move(placed);
    return IoResult::ok;
}

}  // namespace

// The cel file is only read, and a read-only file can be read as it stands,
// so its attributes are left alone.
int readPlacedCel(const DosFiles& files, std::string_view fileName, int objectX, int objectY,
                  const CelPalette& palette, const FieldRect& window, PlacedCel& out,
                  ImageDecoder* images) {
    const std::string_view name = fileName.substr(0, dos_name::kMaxPathBytes);
    if (name.empty()) return IoResult::fileNotFound;
    ByteFile file;
    const int opened = files.openForReading(name, file, PathScope::Local);
    if (opened != IoResult::ok) return opened;
    if (imageFormatOfName(name) != ImageFormat::none) {
        return readPlacedImage(file, objectX, objectY, window, images, out);
    }
    CelHeader h;
    const int checked = readCelHeader(file, h);
    if (checked != IoResult::ok) return checked;

    PlacedCel placed;
    placed.whole = {objectX + (h.hasKissHeader() ? h.xOffset : 0),
                    objectY + (h.hasKissHeader() ? h.yOffset : 0), h.width, h.height};
    placed.part = placed.whole.intersect(window);
    if (placed.part.empty()) {
        placed.part.width = placed.part.height = 0;
        out = std::move(placed);
        return IoResult::ok;
    }
    // The colours of every number a row can hold, looked up once.
    std::vector<Rgba> colours(256);
    for (int i = 0; i < 256; ++i) colours[static_cast<std::size_t>(i)] = paletteColour(palette, i);

    const int from = placed.part.x - placed.whole.x;
    const int to = from + placed.part.width;
    std::uint32_t first = 0, count = 0;
    byteSpan(h.kind, from, to, first, count);
    std::vector<std::uint8_t> row(count);
    placed.pixels = Picture::filled(placed.part.width, placed.part.height, {0, 0, 0, 0});
    for (int r = 0; r < placed.part.height; ++r) {
        const int celRow = placed.part.y - placed.whole.y + r;
        const std::uint64_t at = h.dataOffset + std::uint64_t{h.rowBytes} * celRow + first;
        if (file.readAt(at, row.data(), count) != count) return IoResult::endOfFile;
        for (int c = from; c < to; ++c) {
            placed.pixels.set(c - from, r, pixelOf(h.kind, row.data(), from, c, colours));
        }
    }
    out = std::move(placed);
    return IoResult::ok;
}

}  // namespace quillon
