// Shared pieces of the text-screen tests: a console fed by scripted keys, a small set, the editing
// screen.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/machine/console_port.h"
#include "platform/machine/key_code.h"
#include "platform/machine/run_control.h"
#include "platform/picture/screen_dump.h"
#include "state/editor_state.h"
#include "support/cel_rows.h"
#include "support/cp932_text.h"
#include "support/golden.h"
#include "support/screen_rows.h"
#include "support/scripted_console.h"
#include "support/scripted_input.h"
#include "ui/screen.h"

namespace quillon::test {

// A console on a fresh text screen, fed by a ScriptedInput, with readers of its rows.
struct Console : ScriptedConsole {
    std::string dump() const { return screenDumpText(port.screen()); }
    // Row y of the screen as bytes (CP932), columns x1-x2.
    std::string text(int y, int x1 = 1, int x2 = 80) const {
        return cellBytes(port.screen(), y, x1, x2);
    }
    // Row y of the dump's text part (UTF-8, as shown).
    std::string shownRow(int y) const { return dumpRow(dump(), y); }
};

// The main level of the drawing tests: F1-F10 each labelled with its own
// name, so that a test sees where every label stands. The program's own
// main level is the editor's (tests/editor draws its bar).
inline void noCommand(int&, int) {}
inline constexpr KeyBinding<int> kTestMainLevel[] = {
    {fn(1), noCommand, 0, "  F1  "}, {fn(2), noCommand, 0, "  F2  "},
    {fn(3), noCommand, 0, "  F3  "}, {fn(4), noCommand, 0, "  F4  "},
    {fn(5), noCommand, 0, "  F5  "}, {fn(6), noCommand, 0, "  F6  "},
    {fn(7), noCommand, 0, "  F7  "}, {fn(8), noCommand, 0, "  F8  "},
    {fn(9), noCommand, 0, "  F9  "}, {fn(10), noCommand, 0, " F10  "},
};
inline BarLabels testMainBar() {
    return barLabels(kTestMainLevel);
}

// An 80-column row (CP932 bytes) with the given UTF-8 texts placed at their columns.
inline std::string placed(std::initializer_list<std::pair<int, std::string_view>> parts) {
    std::string row(80, ' ');
    for (const auto& [x, utf8] : parts) {
        const std::string bytes = cp932::fromUtf8(utf8);
        row.replace(static_cast<std::size_t>(x - 1), bytes.size(), bytes);
    }
    row.resize(80);
    return row;
}

// A set with the given cels in the left column and an editor state as the
// editor starts it; entries are reachable by index.
struct SmallSet {
    SetModel set;
    EditorState state;
    std::vector<CelEntry*> cels;

    explicit SmallSet(const std::vector<CelRow>& rows) {
        set.cnfOutputName = "KISS.CNF";
        set.screenSize = "640,400";
        set.outerColor = "12";
        set.kcfName = "COL.KCF";
        cels = addCels(set, rows);
        state.cursorEntry[0] = set.columns[0].first;
    }
    // Puts the cursor of column c on cel i (an index into cels).
    void cursorAt(int c, int i, int row = 7) {
        state.cursorEntry[c] = cels[static_cast<std::size_t>(i)];
        state.cursorRow[c] = row;
    }
};

// Fills every cell with "X", line wrap off, so that a test sees which cells a routine touched.
inline void fillWithX(ConsolePort& console) {
    console.setLineWrap(false);
    console.setWindow(1, 1, 80, 25);
    for (int y = 1; y <= 25; ++y) {
        console.moveCursor(1, y);
        console.write(std::string(80, 'X'));
    }
}

// Draws the editing screen in the order the editor starts it.
inline void drawEditingScreen(ConsolePort& console, Screen& screen) {
    console.setLineWrap(false);
    console.setWindow(1, 1, 80, 25);
    console.clearWindow();
    screen.status.draw();
    screen.bar.drawMain();
    screen.separators.draw();
    screen.list.drawColumn(1);
    screen.list.drawColumn(0);
}

}  // namespace quillon::test
