// The PC-98 text VRAM and the console's output rules: windows, cursor, wrap, scrolling, double-byte
// characters.
#include "platform/machine/text_screen.h"

#include <algorithm>
#include <charconv>

#include "platform/charset/cp932.h"

namespace quillon {

// A blank screen in white, the whole screen as the window.
TextScreen::TextScreen() = default;

// Only the 25-line mode can be shown; the function-key row then takes row 25
// from the program, so a window reaching it shrinks to row 24.
void TextScreen::setScreenMode(int flags) {
    if ((flags & ScreenMode::lineMask) != ScreenMode::lines25) return;
    flushPending();
    screenMode_ = flags & (ScreenMode::lineMask | ScreenMode::functionRowShown);
    const int last = linesAvailable();
    if (windowY2_ > last) {
        windowY2_ = last;
        if (windowY1_ > last) windowY1_ = last;
        curY_ = std::min(curY_, windowHeight());
    }
    ++generation_;
}

// Rows the program may use.
int TextScreen::linesAvailable() const {
    return functionRowShown() ? rows - 1 : rows;
}

// Sets the window; out of range or reversed corners change nothing.
void TextScreen::setWindow(int x1, int y1, int x2, int y2) {
    const int last = linesAvailable();
    if (x1 < 1 || x2 > columns || x1 > x2 || y1 < 1 || y2 > last || y1 > y2) return;
    flushPending();
    windowX1_ = x1;
    windowY1_ = y1;
    windowX2_ = x2;
    windowY2_ = y2;
    curX_ = 1;
    curY_ = 1;
    ++generation_;
}

// Moves the cursor inside the window; outside is ignored.
void TextScreen::moveCursor(int x, int y) {
    if (x < 1 || x > windowWidth() || y < 1 || y > windowHeight()) return;
    flushPending();
    curX_ = x;
    curY_ = y;
    ++generation_;
}

// Blanks the window in the current attribute and homes the cursor.
void TextScreen::clearWindow() {
    flushPending();
    const TextCell b = blank();
    for (int y = windowY1_; y <= windowY2_; ++y) {
        splitEdges(y);
        std::fill_n(&at(windowX1_, y), windowWidth(), b);
    }
    curX_ = 1;
    curY_ = 1;
    ++generation_;
}

// Writes the bytes one by one; a lead byte is held until its trail byte comes,
// also across calls.
void TextScreen::write(std::string_view text) {
    for (const char c : text) putByte(static_cast<std::uint8_t>(c));
}

// Writes the decimal digits of the value.
void TextScreen::writeInt(long long value) {
    char buffer[24];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    write(std::string_view(buffer, static_cast<std::size_t>(r.ptr - buffer)));
}

// Shows a lone waiting lead byte as a single cell.
void TextScreen::flushPending() {
    if (!hasPendingLead_) return;
    hasPendingLead_ = false;
    putSingle(pendingLead_);
}

// Colours outside 0-15 are ignored.
void TextScreen::setTextColor(int color) {
    if (color >= 0 && color <= 15) color_ = color;
}

// Assembles double-byte characters and handles the line-end controls.
void TextScreen::putByte(std::uint8_t b) {
    if (hasPendingLead_) {
        hasPendingLead_ = false;
        if (cp932::isTrailByte(b)) {
            putDouble(pendingLead_, b);
            return;
        }
        // Not a character after all: the lead byte stands alone.
        putSingle(pendingLead_);
    }
    if (cp932::isLeadByte(b)) {
        hasPendingLead_ = true;
        pendingLead_ = b;
        return;
    }
    if (b == '\n') {
        lineEnd();
    } else if (b == '\r') {
        curX_ = 1;
        ++generation_;
    } else {
        putSingle(b);
    }
}

// One cell at the cursor.
void TextScreen::putSingle(std::uint8_t b) {
    store(curX_, b, TextCell::Half::single);
    advance(1);
}

// Two cells at the cursor; with only the last column left, the character goes
// where the wrap rule sends the cursor. A window one column wide cannot show it.
void TextScreen::putDouble(std::uint8_t lead, std::uint8_t trail) {
    if (windowWidth() < 2) return;
    if (curX_ == windowWidth()) wrapCursor();
    store(curX_, lead, TextCell::Half::lead);
    store(curX_ + 1, trail, TextCell::Half::trail);
    advance(2);
}

// Writes one cell, first blanking the other half of a character it overwrites.
void TextScreen::store(int x, std::uint8_t b, TextCell::Half half) {
    const int sx = windowX1_ + x - 1;
    const int sy = windowY1_ + curY_ - 1;
    blankPartner(sx, sy);
    TextCell& c = at(sx, sy);
    c.byte = b;
    c.color = static_cast<std::uint8_t>(color_);
    c.reverse = reverse_;
    c.half = half;
    ++generation_;
}

// Past the last column the cursor moves on at once.
void TextScreen::advance(int n) {
    curX_ += n;
    if (curX_ > windowWidth()) wrapCursor();
    ++generation_;
}

// Wrap on: column 1 of the next row; off: column 1 of the same row.
void TextScreen::wrapCursor() {
    curX_ = 1;
    if (lineWrap_) nextRow();
}

// A line end.
void TextScreen::lineEnd() {
    curX_ = 1;
    nextRow();
    ++generation_;
}

// Down one row, scrolling the window on its bottom row.
void TextScreen::nextRow() {
    if (curY_ < windowHeight()) {
        ++curY_;
    } else {
        scrollWindow();
    }
}

// Moves the window's rows up by one; the bottom row becomes blank in the
// current attribute.
void TextScreen::scrollWindow() {
    const int w = windowWidth();
    for (int y = windowY1_; y <= windowY2_; ++y) splitEdges(y);
    if (w == columns) {
        // Whole rows are contiguous: one move.
        std::copy(&at(1, windowY1_ + 1), &at(1, windowY2_) + columns, &at(1, windowY1_));
    } else {
        for (int y = windowY1_; y < windowY2_; ++y) {
            std::copy_n(&at(windowX1_, y + 1), w, &at(windowX1_, y));
        }
    }
    std::fill_n(&at(windowX1_, windowY2_), w, blank());
    ++generation_;
}

// A double-byte character that straddles the window's left or right edge on
// row y would be cut by a change inside the window: both halves become blank.
void TextScreen::splitEdges(int y) {
    if (at(windowX1_, y).half == TextCell::Half::trail) {
        blankPartner(windowX1_, y);
        at(windowX1_, y).half = TextCell::Half::single;
        at(windowX1_, y).byte = ' ';
    }
    if (at(windowX2_, y).half == TextCell::Half::lead) {
        blankPartner(windowX2_, y);
        at(windowX2_, y).half = TextCell::Half::single;
        at(windowX2_, y).byte = ' ';
    }
}

// The cell paired with (x, y), if any, becomes a blank single cell.
void TextScreen::blankPartner(int x, int y) {
    const TextCell::Half half = at(x, y).half;
    int px = 0;
    if (half == TextCell::Half::lead) {
        px = x + 1;
    } else if (half == TextCell::Half::trail) {
        px = x - 1;
    } else {
        return;
    }
    at(x, y).half = TextCell::Half::single;
    if (px < 1 || px > columns) return;
    TextCell& p = at(px, y);
    p.byte = ' ';
    p.half = TextCell::Half::single;
}

// A blank cell in the current attribute.
TextCell TextScreen::blank() const {
    TextCell c;
    c.color = static_cast<std::uint8_t>(color_);
    c.reverse = reverse_;
    return c;
}

}  // namespace quillon
