// Writing the requested dumps of the emulated machine to files.
#include "platform/picture/dumps.h"

#include <fstream>
#include <vector>

#include "platform/machine/picture_screen.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/frame.h"
#include "platform/picture/png_writer.h"
#include "platform/picture/screen_dump.h"

namespace quillon {

// Turns the state of the text, graphics and picture screens into files, reading the screens
// without changing them. writeDumps handles the requests one after another, each through its own
// writer, and gathers the failures into one message and one result. The row helpers fit together:
// lastNonBlankRow and rowsUpToCursor each give a row count that screenTextRows accepts as its
// limit.
std::string numberedDumpPath(const std::string& path, int n) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // The dot must lie in the last path component and not start it: "out.d/screen" gives
    // "out.d/screen-1", and "dir/.cnf" gives "dir/.cnf-1".
    const bool hasExtension =
        dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
    const std::string suffix = "-" + std::to_string(n);
    if (!hasExtension) return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

std::string screenTextRows(const TextScreen& screen, int lastRow) {
    const std::string dump = screenDumpText(screen);
    std::size_t end = 0;
    // end stays just past the last line feed taken, so a lastRow of 0 or less gives an empty
    // string.
    for (int row = 0; row < lastRow && row < TextScreen::rows; ++row) {
        const std::size_t next = dump.find('\n', end);
        if (next == std::string::npos) break;
        end = next + 1;
    }
    return dump.substr(0, end);
}

namespace {

// True when the row shows only blanks.
bool rowIsBlank(const TextScreen& screen, int row) {
    for (int x = 1; x <= TextScreen::columns; ++x) {
        // Only the byte is compared, so a space in reverse still counts as blank.
        if (screen.cell(x, row).byte != ' ') return false;
    }
    return true;
}

}  // namespace

int lastNonBlankRow(const TextScreen& screen) {
    for (int row = TextScreen::rows; row >= 1; --row) {
        if (!rowIsBlank(screen, row)) return row;
    }
    return 0;
}

int rowsUpToCursor(const TextScreen& screen) {
    const int row = screen.cursorRow();
    // A cursor on a blank row 1 gives 0, no rows at all.
    return rowIsBlank(screen, row) ? row - 1 : row;
}

namespace {

// Writes bytes to a file; false when it cannot be written completely.
bool writeText(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write error that appears only then is still seen by the
    // test below.
    f.close();
    return static_cast<bool>(f);
}

}  // namespace

bool writePictureDump(const std::string& path, const Picture& picture) {
    if (picture.empty()) return false;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.rgba.size() / 4 * 3);
    // The bound skips an incomplete last pixel instead of reading past the end.
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        rgb.insert(rgb.end(), picture.rgba.begin() + static_cast<std::ptrdiff_t>(i),
                   picture.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    return writePng(path, picture.width, picture.height, rgb.data());
}

bool writeDumps(const DumpRequests& r, const TextScreen& text, const GraphicsPort& graphics,
                const Font* font, std::string& error, const PictureScreen* pictures) {
    // A failed dump clears this but does not stop the later ones.
    bool ok = true;
    if (r.screen && !writeText(*r.screen, screenDumpText(text))) {
        error += "cannot write the screen dump " + *r.screen + "\n";
        ok = false;
    }
    if (r.frame) {
        if (font == nullptr || !writeFrameDump(*r.frame, text, graphics, *font)) {
            error += "cannot write the frame dump " + *r.frame + "\n";
            ok = false;
        }
    }
    if (r.graphics && !writeGraphicsDump(*r.graphics, graphics)) {
        error += "cannot write the graphics dump " + *r.graphics + "\n";
        ok = false;
    }
    // An empty picture fails here too, since writePictureDump refuses it.
    if (r.set && (pictures == nullptr || !writePictureDump(*r.set, pictures->dumpPicture()))) {
        error += "cannot write the set dump " + *r.set + "\n";
        ok = false;
    }
    return ok;
}

}  // namespace quillon
