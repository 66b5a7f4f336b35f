// The dumps a headless run writes: the text screen, the monitor picture and the graphics screen.
#pragma once

#include <optional>
#include <string>

#include "platform/machine/picture.h"

namespace quillon {

class Font;
class GraphicsPort;
class PictureScreen;
class TextScreen;

// The files named on the command line; an absent one is not written.
struct DumpRequests {
    std::optional<std::string> screen;    // text dump (UTF-8)
    std::optional<std::string> frame;     // PNG, text over graphics
    std::optional<std::string> graphics;  // PNG, graphics screen alone
    std::optional<std::string> set;       // PNG, the set view's picture of the current set
    bool any() const { return screen || frame || graphics || set; }
};

// The path of the n-th intermediate dump: "-n" before the extension
// ("out.png" -> "out-1.png", "screen" -> "screen-1").
std::string numberedDumpPath(const std::string& path, int n);

// Rows 1 to lastRow of the text screen as UTF-8 lines (trailing blanks cut).
std::string screenTextRows(const TextScreen& screen, int lastRow);
// The last row that shows anything but blanks; 0 for a blank screen.
int lastNonBlankRow(const TextScreen& screen);
// The rows a DOS session leaves standing when the program ends: those above
// the cursor, and the cursor's row when it holds text.
int rowsUpToCursor(const TextScreen& screen);

// Writes every requested dump; false with a message naming the file on a failure.
// The font is needed only for the frame dump, the picture screen only for the
// set dump (its picture as shown, else its source's; none: nothing to write).
bool writeDumps(const DumpRequests& requests, const TextScreen& text, const GraphicsPort& graphics,
                const Font* font, std::string& error, const PictureScreen* pictures = nullptr);

// Writes a picture as an RGB PNG (its alpha dropped); false when it is
// empty or cannot be written.
bool writePictureDump(const std::string& path, const Picture& picture);

}  // namespace quillon
