// The editor's one state record: cursors, block mode, marks, display settings, histories.
#pragma once

#include <array>
#include <cstdint>

#include "kiss/bounded_text.h"
#include "kiss/set_model.h"
#include "platform/machine/display_corner.h"
#include "platform/machine/text_screen.h"
#include "state/edit_history.h"
#include "state/input_history.h"

namespace quillon {

// What the digit keys do: toggle that set in the cursor cel's set
// combination ("S"), show that palette group ("P"), or nothing ("-").
enum class NumberKeyMode : std::uint8_t { setToggle = 1, paletteGroup = 2, off = 3 };

// A new state holds the start values of an editing run; nothing else writes them.
struct EditorState {
    int activeColumn = 0;
    int otherColumn = 1;
    std::array<CelEntry*, 2> cursorEntry{};
    std::array<int, 2> cursorRow{7, 7};
    std::array<bool, 2> blockOn{};
    std::array<std::int32_t, 2> blockCount{};
    std::array<CelEntry*, 2> blockAnchor{};
    // markSlot[c][k], k = 1..7 (index 0 unused): 1-5 the user's marks, 6 and 7
    // the first and last entry just before a jump there.
    std::array<std::array<CelEntry*, 8>, 2> markSlot{};
    BoundedText<12> keyword;
    BoundedText<20> setMemory{allSets};
    int displayCorner = DisplayCorner::initial;
    int shownCorner = DisplayCorner::initial;
    bool celChanged = true;
    NumberKeyMode numberKeyMode = NumberKeyMode::setToggle;
    int colorSet = 0;
    int brightnessDivisor = 2;
    int textColor = TextColor::white;
    // The set the set view shows (0-9), and the picture a set dump writes.
    int viewSet = 0;
    InputHistory commentHistory;
    InputHistory nameHistory;
    // Every change of the set in this run, for undo and redo.
    EditHistory edits;

    // Makes column c active; otherColumn follows.
    void setActiveColumn(int c) {
        activeColumn = c;
        otherColumn = 1 - c;
    }
    CelEntry* cursorCel() const { return cursorEntry[activeColumn]; }
};

}  // namespace quillon
