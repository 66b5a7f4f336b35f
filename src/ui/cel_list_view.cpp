// The two cel columns, 13 rows each, drawn around their cursor rows with marks and the block.
#include "ui/cel_list_view.h"

#include <cstdint>

#include "kiss/set_model.h"
#include "platform/machine/console_port.h"
#include "state/editor_state.h"
#include "ui/typed_characters.h"

namespace quillon {

namespace {

// Writes one list row from window column 2 on: "(" or blank, "/" or "#", the
// object number (".fix" when not 0), the name at 19 (12 columns), ")" at 31
// when deleted.
// Only the cells written take the current attribute.
void writeRow(ConsolePort& console, const CelEntry& cel, int row) {
    console.write(cel.isDeleted() ? '(' : ' ');
    console.write(cel.isSplitMember() ? '/' : '#');
    console.writeInt(cel.objectNo);
    if (cel.fixValue != 0) {
        console.write('.');
        console.writeInt(cel.fixValue);
    }
    // A name of today's sets may be longer than the 12 columns up to the
    // deleted mark: the whole characters that fit are shown.
    console.moveCursor(19, row);
    console.write(cutToWholeCharacters(cel.name, 12));
    if (cel.isDeleted()) {
        console.moveCursor(31, row);
        console.write(')');
    }
}

}  // namespace

// Redraws column c around its cursor row; the block is counted on copies of
// blockOn and blockCount, walking from the cursor toward the anchor.
void CelListView::drawColumn(int c) {
    if (c != 0 && c != 1) return;
    const int left = c * 40 + 7;
    console_.setWindow(left, 2, left + 30, 14);
    console_.setReverse(false);
    console_.clearWindow();
    const CelEntry* cursor = state_.cursorEntry[c];
    const int cursorRow = state_.cursorRow[c];
    if (cursor == nullptr) {
        console_.moveCursor(1, cursorRow);
        console_.write("        << no data >>         ");
        return;
    }

    bool block = state_.blockOn[c];
    std::int32_t n = state_.blockCount[c];
    bool up = false;  // the block lies above the cursor

    // The cursor row.
    if (block) {
        console_.setReverse(true);
        if (n == 0) {
            block = false;
        } else if (n > 0) {
            up = true;
            --n;
        } else {
            up = false;
            ++n;
        }
    } else {
        console_.setReverse(false);
    }
    console_.moveCursor(1, cursorRow);
    console_.write('>');
    writeRow(console_, *cursor, cursorRow);

    // Rows below, toward the anchor when it lies below.
    const CelEntry* e = cursor->next;
    for (int r = cursorRow + 1; r <= rows && e != nullptr; ++r, e = e->next) {
        const bool reversed = block && n <= 0 && !up;
        console_.setReverse(reversed);
        if (reversed) {
            if (n == 0) {
                block = false;
            } else {
                ++n;
            }
        }
        console_.moveCursor(2, r);
        writeRow(console_, *e, r);
    }

    // Rows above, toward the anchor when it lies above.
    e = cursor->prev;
    for (int r = cursorRow - 1; r >= 1 && e != nullptr; --r, e = e->prev) {
        const bool reversed = block && n >= 0 && up;
        console_.setReverse(reversed);
        if (reversed) {
            if (n == 0) {
                block = false;
            } else {
                --n;
            }
        }
        console_.moveCursor(2, r);
        writeRow(console_, *e, r);
    }
    console_.setReverse(false);
}

// The other column first, then the active one.
void CelListView::drawBoth() {
    drawColumn(state_.otherColumn);
    drawColumn(state_.activeColumn);
}

}  // namespace quillon
