// The text screen under any operations: the cursor stays in the window and double-byte characters
// stay whole.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/machine/text_screen.h"

namespace {

// Traps when a double-byte character is cut or the cursor left its window.
void check(const quillon::TextScreen& s) {
    using quillon::TextCell;
    if (s.cursorColumn() < s.windowLeft() || s.cursorColumn() > s.windowRight() ||
        s.cursorRow() < s.windowTop() || s.cursorRow() > s.windowBottom()) {
        __builtin_trap();
    }
    for (int y = 1; y <= quillon::TextScreen::rows; ++y) {
        for (int x = 1; x <= quillon::TextScreen::columns; ++x) {
            const TextCell::Half h = s.cell(x, y).half;
            if (h == TextCell::Half::lead &&
                (x == 80 || s.cell(x + 1, y).half != TextCell::Half::trail)) {
                __builtin_trap();
            }
            if (h == TextCell::Half::trail &&
                (x == 1 || s.cell(x - 1, y).half != TextCell::Half::lead)) {
                __builtin_trap();
            }
        }
    }
}

}  // namespace

// Bytes 0xF0-0xF7 followed by arguments are operations; all other bytes are written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quillon::TextScreen s;
    std::size_t i = 0;
    const auto arg = [&]() -> int { return i < size ? data[i++] % 90 : 0; };
    while (i < size) {
        const std::uint8_t op = data[i++];
        switch (op) {
            case 0xF0: {
                const int x1 = arg(), y1 = arg(), x2 = arg(), y2 = arg();
                s.setWindow(x1, y1, x2, y2);
                break;
            }
            case 0xF1: {
                const int x = arg(), y = arg();
                s.moveCursor(x, y);
                break;
            }
            case 0xF2:
                s.setLineWrap(arg() % 2 == 1);
                break;
            case 0xF3:
                s.clearWindow();
                break;
            case 0xF4:
                s.setScreenMode(arg() % 2 == 1 ? quillon::ScreenMode::dos
                                               : quillon::ScreenMode::editing);
                break;
            case 0xF5:
                s.setTextColor(arg() % 20);
                break;
            case 0xF6:
                s.flushPending();
                break;
            default:
                s.write(static_cast<char>(op));
        }
        check(s);
    }
    return 0;
}
