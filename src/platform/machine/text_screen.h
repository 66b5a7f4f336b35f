// The PC-98 text VRAM: 80 x 25 cells of CP932 bytes with their attributes, and every output rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

// The text colours 0-15 (bits 0, 1, 2 blue, green, red); a run starts in white.
namespace TextColor {
inline constexpr int white = 15;
}  // namespace TextColor

// One text cell: the byte it shows, its attribute, and which half of a
// double-byte character it holds.
struct TextCell {
    enum class Half : std::uint8_t { single, lead, trail };
    std::uint8_t byte = ' ';
    std::uint8_t color = TextColor::white;  // 0-15
    bool reverse = false;
    Half half = Half::single;
    bool operator==(const TextCell&) const = default;
};

// The text screen with its window, cursor and attribute. Coordinates are
// 1-based, column first; after setWindow they are relative to the window.
// Writing is O(1) per byte and presents nothing.
// The flags of a screen mode: the number of text lines in bits 0-1 and the
// system's function-key row in bit 8.
namespace ScreenMode {
inline constexpr int lineMask = 3;
inline constexpr int lines20 = 1;
inline constexpr int lines25 = 2;
inline constexpr int lines31 = 3;
inline constexpr int functionRowShown = 256;
// The editor's screen: 25 lines, every row the program's.
inline constexpr int editing = lines25;
// The screen DOS is given back: 25 lines with the function-key row.
inline constexpr int dos = lines25 | functionRowShown;
}  // namespace ScreenMode

class TextScreen {
  public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;

    TextScreen();

    // Bits 0-1 text lines (1 = 20, 2 = 25, 3 = 31), bit 8 the system's
    // function-key row shown. Only 25 lines can be shown; other counts change
    // nothing. With the row shown, a window reaching row 25 ends at row 24.
    void setScreenMode(int flags);
    int screenMode() const { return screenMode_; }
    bool functionRowShown() const { return (screenMode_ & ScreenMode::functionRowShown) != 0; }
    // Rows the program may use: 25 with the function-key row hidden, 24 with it shown.
    int linesAvailable() const;

    // Screen corners, inclusive; out of range or reversed is ignored. The
    // cursor goes to the window's (1,1).
    void setWindow(int x1, int y1, int x2, int y2);
    // Window-relative; ignored outside the window.
    void moveCursor(int x, int y);
    // Every cell of the window blank in the current attribute; cursor to (1,1).
    void clearWindow();

    // Writes CP932 bytes at the cursor in the current attribute. '\n' is a
    // line end (column 1 of the next row, scrolling the window on its bottom
    // row); '\r' returns to column 1; every other byte is shown in a cell. A
    // double-byte character is never split at the window's right edge: with
    // only the last column left it goes where the wrap rule sends the cursor.
    // A lead byte not followed by a trail byte stands alone in one cell, so
    // that display width stays equal to byte count. Overwriting half of a
    // double-byte character blanks its other half.
    void write(std::string_view text);
    void write(char c) { write(std::string_view(&c, 1)); }
    // Writes an integer in decimal.
    void writeInt(long long value);
    // A lead byte still waiting for its trail byte is shown as a single
    // cell now (done before the screen is presented or the cursor moves).
    void flushPending();
    // A line end ("\n").
    void newLine() { write("\n"); }

    void setLineWrap(bool on) { lineWrap_ = on; }
    bool lineWrap() const { return lineWrap_; }
    // Colour 0-15 for what is written next; other values are ignored.
    void setTextColor(int color);
    int textColor() const { return color_; }
    void setReverse(bool on) { reverse_ = on; }
    bool reverse() const { return reverse_; }
    void showCursor(bool on) {
        cursorShown_ = on;
        ++generation_;
    }
    bool cursorShown() const { return cursorShown_; }

    // The cursor in screen coordinates (1-based).
    int cursorColumn() const { return windowX1_ + curX_ - 1; }
    int cursorRow() const { return windowY1_ + curY_ - 1; }
    // The window in screen coordinates.
    int windowLeft() const { return windowX1_; }
    int windowTop() const { return windowY1_; }
    int windowRight() const { return windowX2_; }
    int windowBottom() const { return windowY2_; }

    // Cell at screen column x (1-80), row y (1-25).
    const TextCell& cell(int x, int y) const { return cells_[(y - 1) * columns + (x - 1)]; }
    // Counts every visible change (cells, cursor, screen mode); front ends use
    // it to skip unchanged frames.
    std::uint64_t generation() const { return generation_; }

  private:
    int windowWidth() const { return windowX2_ - windowX1_ + 1; }
    int windowHeight() const { return windowY2_ - windowY1_ + 1; }
    // One byte of output, after double-byte assembly.
    void putByte(std::uint8_t b);
    void putSingle(std::uint8_t b);
    void putDouble(std::uint8_t lead, std::uint8_t trail);
    // Stores a cell at window column x of the cursor row, in the current attribute.
    void store(int x, std::uint8_t b, TextCell::Half half);
    // Moves the cursor on by n columns, wrapping by the line-wrap rule.
    void advance(int n);
    // Where the cursor goes past the last column: the wrap rule.
    void wrapCursor();
    // Column 1 of the next row, scrolling on the bottom row.
    void lineEnd();
    void nextRow();
    void scrollWindow();
    // Blanks both halves of a double-byte character that a window edge cuts.
    void splitEdges(int y);
    // Blanks the other half of the double-byte character at screen (x, y).
    void blankPartner(int x, int y);
    TextCell blank() const;
    TextCell& at(int x, int y) { return cells_[(y - 1) * columns + (x - 1)]; }

    std::array<TextCell, columns * rows> cells_{};
    int screenMode_ = ScreenMode::editing;
    int windowX1_ = 1, windowY1_ = 1, windowX2_ = columns, windowY2_ = rows;
    int curX_ = 1, curY_ = 1;  // window-relative
    int color_ = TextColor::white;
    bool reverse_ = false;
    bool lineWrap_ = true;
    bool cursorShown_ = true;
    bool hasPendingLead_ = false;  // a lead byte waits for its trail byte
    std::uint8_t pendingLead_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace quillon
