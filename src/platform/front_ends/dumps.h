// The dumps a headless run writes: the text screen, the monitor picture and the graphics screen.
#pragma once

#include <optional>
#include <string>

namespace quillon {

class Font;
class GraphicsPort;
class TextScreen;

// The files named on the command line; an absent one is not written.
struct DumpRequests {
    std::optional<std::string> screen;    // text dump (UTF-8)
    std::optional<std::string> frame;     // PNG, text over graphics
    std::optional<std::string> graphics;  // PNG, graphics screen alone
    bool any() const { return screen || frame || graphics; }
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
// The font is needed only for the frame dump.
bool writeDumps(const DumpRequests& requests, const TextScreen& text, const GraphicsPort& graphics,
                const Font* font, std::string& error);

}  // namespace quillon
