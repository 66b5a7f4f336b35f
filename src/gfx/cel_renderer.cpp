// Reads a KiSS cel image and draws it on the graphics screen at a corner, moves it and clears it.
#include "gfx/cel_renderer.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "gfx/colour_quantiser.h"
#include "gfx/page_background.h"
#include "gfx/palette_bank.h"
#include "platform/dos/byte_file.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "platform/machine/graphics_port.h"

namespace quillon {

namespace {

constexpr int widestMovable = 320;  // a wider cel is drawn again instead of moved
constexpr int resultTooWide = 10;
constexpr int screenColumns = GraphicsPort::bytesPerLine;  // 80
constexpr int screenLines = GraphicsPort::height;          // 400
constexpr int screenWidth = GraphicsPort::width;           // 640

// The planes in the order the hardware reads them; moves and wipes go in this order.
constexpr std::array<Plane, 4> planeOrder = {Plane::A800, Plane::B000, Plane::B800, Plane::E000};

bool isRightCorner(int corner) {
    return corner == DisplayCorner::upperRight || corner == DisplayCorner::lowerRight;
}
bool isLowerCorner(int corner) {
    return corner == DisplayCorner::lowerLeft || corner == DisplayCorner::lowerRight;
}

// The upper-left byte of an old cel of the given size at a corner. A cel
// larger than the screen keeps its upper-left corner on the screen; what lies
// beyond the right or bottom edge is not drawn. False for a corner other than 1 to 4.
bool cornerPosition(int corner, int rowBytes, int height, CelRenderer::BytePos& pos) {
    if (!DisplayCorner::isCorner(corner)) return false;
    const int right = std::max(0, screenColumns - rowBytes);
    const int bottom = std::max(0, screenLines - height);
    pos = {static_cast<std::uint16_t>(isRightCorner(corner) ? right : 0),
           static_cast<std::uint16_t>(isLowerCorner(corner) ? bottom : 0)};
    return true;
}

// Where a headed cel stands at a corner, cut to the screen: its object's box
// (at least the cel's size plus its offsets) at the corner, the cel at the
// box's corner plus its offsets. A box larger than the screen keeps its
// upper-left corner on the screen, so the part of the cel that shows is the
// same at every corner. A corner other than 1 to 4 counts as the upper left.
PixelRect placeAt(const CelHeader& h, CelBox box, int corner) {
    const int boxWidth = std::max(box.width, h.xOffset + h.width);
    const int boxHeight = std::max(box.height, h.yOffset + h.height);
    const int boxX = isRightCorner(corner) ? std::max(0, screenWidth - boxWidth) : 0;
    const int boxY = isLowerCorner(corner) ? std::max(0, screenLines - boxHeight) : 0;
    PixelRect r;
    r.x = std::min(boxX + h.xOffset, screenWidth);
    r.y = std::min(boxY + h.yOffset, screenLines);
    r.width = std::clamp(screenWidth - r.x, 0, static_cast<int>(h.width));
    r.height = std::clamp(screenLines - r.y, 0, static_cast<int>(h.height));
    return r;
}

// A palette file's name as DOS compares names: ASCII letters in capitals.
std::string foldedName(std::string_view name) {
    std::string s(name);
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// The upper left width x height pixels of a picture (the part that reaches
// the screen) in blue, green, red, alpha order, as a 32-bit cel holds them.
std::vector<std::uint8_t> bgraOf(const RgbaPicture& picture, int width, int height) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * height * 4);
    for (int r = 0; r < height; ++r) {
        const std::uint8_t* from = &picture.rgba[static_cast<std::size_t>(r) * picture.width * 4];
        std::uint8_t* to = &out[static_cast<std::size_t>(r) * width * 4];
        for (int c = 0; c < width; ++c, from += 4, to += 4) {
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = from[3];
        }
    }
    return out;
}

// How many of `count` columns or lines from `start` lie on a screen of `limit`.
int onScreen(int start, int count, int limit) {
    return std::clamp(limit - start, 0, count);
}

}  // namespace

bool CelRenderer::canMove() const {
    return size_.width <= widestMovable;
}

void CelRenderer::applyColours(const CelColours& colours) {
    if (colours.paletteFile.empty() || colours.divisor <= 0) return;
    // A palette file that cannot be read leaves the colours as they are.
    if (palette_.select(colours.paletteFile) == IoResult::ok) {
        palette_.apply(colours.group, colours.divisor);
    }
}

// The cel file is only read, and a read-only file can be read as it stands,
// so its attributes are left alone: it is read-only again afterwards because
// it never stopped being read-only. Only the header and the rows that can
// reach the screen are read, however large the file.
int CelRenderer::draw(std::string_view fileName, int corner, const CelColours& colours,
                      CelBox box) {
    const std::string_view name = fileName.substr(0, dos_name::kMaxPathBytes);
    if (name.empty()) return IoResult::fileNotFound;
    ByteFile file;
    const int opened = files_.openForReading(name, file, PathScope::Local);
    if (opened != IoResult::ok) return opened;  // nothing read or drawn, state unchanged
    imageError_ = ImageError::none;
    if (imageFormatOfName(name) != ImageFormat::none) return drawImage(file, corner, colours, box);
    CelHeader header;
    const int checked = readCelHeader(file, header);
    // A file shorter than its header says is drawn over its whole rectangle,
    // the bytes it lacks as colour 0, as the old program drew it; the result
    // still tells of the short file (the editor counts it as not shown).
    const bool whole = checked == IoResult::ok;
    if (!whole && (checked != IoResult::endOfFile || header.width == 0)) return checked;
    const int drawn = header.hasKissHeader() ? drawKiss(file, header, corner, colours, box)
                                             : drawOld(file, header, corner, colours);
    return drawn == IoResult::ok && !whole ? IoResult::endOfFile : drawn;
}

int CelRenderer::drawOld(ByteFile& file, const CelHeader& h, int corner,
                         const CelColours& colours) {
    const int evenWidth = h.width + (h.width & 1);
    const int fullGroups = evenWidth / 8;
    const int restPixels = evenWidth % 8;
    const int celRowBytes = fullGroups + (restPixels != 0 ? 1 : 0);
    // The byte columns the drawn cel covers: at most the screen's 80.
    const auto coveredBytes = static_cast<std::uint8_t>(std::min(celRowBytes, screenColumns));
    BytePos at = origin_;
    cornerPosition(corner, coveredBytes, h.height, at);
    const int lines = onScreen(at.line, h.height, screenLines);
    const int columns = onScreen(at.column, celRowBytes, screenColumns);
    // The bytes of one row that reach the screen, four per byte column; a
    // rest group reads only its own bytes, so the pixels beyond the row's
    // even width are colour 0.
    const std::uint32_t usedRowBytes = std::min<std::uint32_t>(h.rowBytes, 4u * columns);
    // The rows go into a buffer kept from draw to draw: no allocation and no
    // clearing of 64 KB for each cel.
    // A short file's missing bytes are 0 (its result is the caller's).
    readCelRows(file, h, lines, usedRowBytes, rows_);

    headed_ = false;
    size_.width = h.width;
    size_.height = h.height;
    rowBytes_ = coveredBytes;
    origin_ = at;
    usePaletteColours(GraphicsMode::sixteenColours, colours);
    writePackedRows(graphics_, origin_.column, origin_.line, columns, lines, rows_.data(),
                    usedRowBytes);
    graphics_.touch();
    return IoResult::ok;
}

int CelRenderer::drawKiss(ByteFile& file, const CelHeader& h, int corner, const CelColours& colours,
                          CelBox box) {
    const PixelRect place = placeAt(h, box, corner);
    const std::uint32_t prefix = rowBytesOf(h.kind, static_cast<std::uint32_t>(place.width));
    // The rows go into the buffer kept from draw to draw (as the old form's do).
    // A short file's missing bytes are 0: colour 0, alpha 0 (its result is the caller's).
    readCelRows(file, h, place.height, prefix, rows_);
    if (h.kind == CelKind::rgba32) {
        return showQuantised(rows_.data(), h, place, colours, box) ? IoResult::ok
                                                                   : invalidFormatResult;
    }
    usePaletteColours(h.kind == CelKind::palette4 ? GraphicsMode::sixteenColours
                                                  : GraphicsMode::twoHundredFiftySixColours,
                      colours);
    // The picture of a 4- or 8-bit cel is its rows as read.
    std::vector<std::uint8_t> numbers;
    numbers.swap(rows_);
    keepPicture(h, box, place, std::move(numbers));
    return IoResult::ok;
}

// The whole file is read (up to the images' limit) and handed to the
// decoder; the picture then stands as a 32-bit cel with no offsets would.
int CelRenderer::drawImage(ByteFile& file, int corner, const CelColours& colours, CelBox box) {
    if (file.size() > ImageLimits::maxFileBytes) {
        imageError_ = ImageError::tooLarge;
        return invalidFormatResult;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()));
    if (file.readAt(0, bytes.data(), bytes.size()) != bytes.size()) return IoResult::endOfFile;
    RgbaPicture picture;
    imageError_ = images_ != nullptr ? images_->decode(bytes, picture) : ImageError::unavailable;
    if (imageError_ != ImageError::none) return invalidFormatResult;
    CelHeader h;
    h.kind = CelKind::rgba32;
    h.width = static_cast<std::uint16_t>(picture.width);  // at most ImageLimits::maxSide
    h.height = static_cast<std::uint16_t>(picture.height);
    h.rowBytes = rowBytesOf(h.kind, h.width);
    const PixelRect place = placeAt(h, box, corner);
    const std::vector<std::uint8_t> bgra = bgraOf(picture, place.width, place.height);
    if (!showQuantised(bgra.data(), h, place, colours, box)) {
        imageError_ = ImageError::damaged;
        return invalidFormatResult;
    }
    return IoResult::ok;
}

void CelRenderer::enterMode(GraphicsMode mode) {
    if (graphics_.mode() == mode) return;
    graphics_.setMode(mode);  // the page entered starts empty
    pageOf(mode) = {};
}

void CelRenderer::wipePage() {
    wipeRect(graphics_, {0, 0, screenWidth, screenLines});
}

void CelRenderer::usePaletteColours(GraphicsMode mode, const CelColours& colours) {
    enterMode(mode);
    if (!colours.paletteFile.empty() && colours.divisor > 0) {
        PageColours& page = pageOf(mode);
        std::string key = foldedName(colours.paletteFile);
        if (page.kind == PageColours::own ||
            (page.kind == PageColours::paletteFile && page.name != key)) {
            wipePage();
        }
        page = {PageColours::paletteFile, std::move(key)};
    }
    applyColours(colours);
}

// The colours a picture needs go into the entries the page does not use, so
// that the pictures already on it keep theirs; a page drawn in a palette
// file's colours, or one with too few free entries, is wiped first.
bool CelRenderer::showQuantised(const std::uint8_t* bgra, const CelHeader& h,
                                const PixelRect& place, const CelColours& colours, CelBox box) {
    QuantisedPicture q;
    if (!quantised_.quantise(bgra, place.width, place.height, q)) return false;
    enterMode(GraphicsMode::twoHundredFiftySixColours);
    std::array<bool, 256> used{};
    if (pageOf(GraphicsMode::twoHundredFiftySixColours).kind == PageColours::paletteFile) {
        wipePage();
    } else {
        const std::uint8_t* page = graphics_.pixels();
        for (int i = 0; i < GraphicsPort::pixelCount; ++i) used[page[i]] = true;
    }
    std::array<bool, 256> needed{};
    for (std::uint8_t n : q.numbers) needed[n] = true;
    const auto count = [](const std::array<bool, 256>& set) {
        return std::count(set.begin() + 1, set.end(), true);
    };
    if (count(needed) > 255 - count(used)) {
        wipePage();
        used = {};
    }
    // Entry k of the picture's palette becomes the page's first free entry.
    std::array<std::uint8_t, 256> entryOf{};
    int free = 1;
    for (int k = 1; k < 256; ++k) {
        if (!needed[k]) continue;
        while (used[free]) ++free;
        entryOf[k] = static_cast<std::uint8_t>(free);
        used[free] = true;
        pageOwn_[free] = q.palette[k];
    }
    for (std::uint8_t& n : q.numbers) n = entryOf[n];
    pageOf(GraphicsMode::twoHundredFiftySixColours) = {PageColours::own, {}};
    quantisationError_ = q.meanSquareError;
    keepPicture(h, box, place, std::move(q.numbers));
    // The background is chosen for everything on the page.
    const std::vector<std::uint8_t> page(graphics_.pixels(),
                                         graphics_.pixels() + GraphicsPort::pixelCount);
    pageOwn_[0] = pageBackgroundFor(page, pageOwn_);
    palette_.showOwn(pageOwn_);
    palette_.apply(colours.divisor > 0 ? colours.group : 0,
                   colours.divisor > 0 ? colours.divisor : 1);
    return true;
}

void CelRenderer::keepPicture(const CelHeader& h, CelBox box, const PixelRect& place,
                              std::vector<std::uint8_t> numbers) {
    headed_ = true;
    header_ = h;
    box_ = box;
    picture_ = place;
    // The buffers change places: the picture before becomes the next draw's buffer.
    numbers_.swap(numbers);
    rows_.swap(numbers);
    size_.width = h.width;
    size_.height = h.height;
    rowBytes_ = static_cast<std::uint8_t>(std::min(screenColumns, (place.width + 7) / 8));
    origin_ = {static_cast<std::uint16_t>(place.x / 8), static_cast<std::uint16_t>(place.y)};
    showPicture();
    graphics_.touch();
}

void CelRenderer::showPicture() {
    if (header_.kind == CelKind::palette4) {
        writeNibblesToPlanes(
            graphics_, picture_, numbers_.data(),
            rowBytesOf(CelKind::palette4, static_cast<std::uint32_t>(picture_.width)));
    } else {
        writeNumbersToPixels(graphics_, picture_, numbers_.data());
    }
}

int CelRenderer::moveTo(int corner) {
    if (!canMove()) return resultTooWide;  // nothing written
    if (headed_) {
        // The kept picture is drawn again at the new place; the same part of
        // it shows at every corner.
        if (!DisplayCorner::isCorner(corner)) return 0;
        const PixelRect target = placeAt(header_, box_, corner);
        wipeRect(graphics_, picture_);
        picture_.x = target.x;
        picture_.y = target.y;
        showPicture();
        moveTarget_ = {static_cast<std::uint16_t>(target.x / 8),
                       static_cast<std::uint16_t>(target.y)};
        origin_ = moveTarget_;
        graphics_.touch();
        return 0;
    }
    cornerPosition(corner, rowBytes_, size_.height, moveTarget_);

    // The source rectangle is taken out first and then put down at the
    // target, so the move is right even if the two were to overlap (the
    // corner cycle never makes them overlap).
    const int lines = onScreen(origin_.line, size_.height, screenLines);
    const int columns = onScreen(origin_.column, rowBytes_, screenColumns);
    std::vector<std::uint8_t> saved(static_cast<std::size_t>(4 * lines * columns));
    std::size_t k = 0;
    for (Plane p : planeOrder) {
        std::uint8_t* plane = graphics_.plane(p);
        for (int r = 0; r < lines; ++r) {
            std::uint8_t* src = plane + (origin_.line + r) * screenColumns + origin_.column;
            std::copy(src, src + columns, saved.begin() + static_cast<std::ptrdiff_t>(k));
            std::fill(src, src + columns, std::uint8_t{0});
            k += static_cast<std::size_t>(columns);
        }
    }
    const int targetLines = onScreen(moveTarget_.line, lines, screenLines);
    const int targetColumns = onScreen(moveTarget_.column, columns, screenColumns);
    k = 0;
    for (Plane p : planeOrder) {
        std::uint8_t* plane = graphics_.plane(p);
        for (int r = 0; r < lines; ++r, k += static_cast<std::size_t>(columns)) {
            if (r >= targetLines) continue;
            std::uint8_t* dst = plane + (moveTarget_.line + r) * screenColumns + moveTarget_.column;
            const auto from = saved.begin() + static_cast<std::ptrdiff_t>(k);
            std::copy(from, from + targetColumns, dst);
        }
    }
    origin_ = moveTarget_;
    graphics_.touch();
    return 0;
}

int CelRenderer::clear() {
    if (headed_) {
        wipeRect(graphics_, picture_);
        graphics_.touch();
        return 0;
    }
    const int lines = onScreen(origin_.line, size_.height, screenLines);
    const int columns = onScreen(origin_.column, rowBytes_, screenColumns);
    for (Plane p : planeOrder) {
        std::uint8_t* plane = graphics_.plane(p);
        for (int r = 0; r < lines; ++r) {
            std::uint8_t* row = plane + (origin_.line + r) * screenColumns + origin_.column;
            std::fill(row, row + columns, std::uint8_t{0});
        }
    }
    graphics_.touch();
    return 0;
}

}  // namespace quillon
