// The status panel (rows 16-22): set-wide values and the values of the cel under the cursor.
#include "ui/status_panel.h"

#include <string>

#include "kiss/palette_choice.h"
#include "kiss/set_model.h"
#include "platform/machine/console_port.h"
#include "state/editor_state.h"
#include "ui/typed_characters.h"

namespace quillon {

namespace {

// Sets the window of one field; clears it unless told not to. Reverse stays off.
void openField(ConsolePort& console, int x1, int y, int x2, bool clear = true) {
    console.setWindow(x1, y, x2, y);
    console.setReverse(false);
    if (clear) console.clearWindow();
}

// Writes the label and as much of the value as fits the field from x1 to x2:
// whole characters only (a double-byte character is never cut in two), so
// that a value of today's sets, held whole, neither wraps nor spills.
void writeFitting(ConsolePort& console, int x1, int x2, std::string_view label,
                  std::string_view value) {
    console.write(label);
    const std::size_t room = static_cast<std::size_t>(x2 - x1 + 1) - label.size();
    console.write(cutToWholeCharacters(value, room));
}

}  // namespace

// Every field, in the order the panel is built.
void StatusPanel::draw() {
    showCnfName();
    showScreenSize();
    showOuterColor();
    showCelName();
    showKcfName();
    showColorSet();
    showSetCombination();
    showSetMemory();
    showComment();
}

// Row 16, columns 5-26: the name the CNF is written under.
void StatusPanel::showCnfName() {
    openField(console_, 5, 16, 26);
    console_.write("CNF file: ");
    console_.write(set_.cnfOutputName);
}

// A value that fits the old place is drawn there alone, so that the cells
// beyond it keep their look (a cleared cell takes the text colour).
void StatusPanel::openGrowingField(int x1, int y, int x2, int wideX2, std::string_view label,
                                   std::string_view value, bool& grown) {
    const bool wide = label.size() + value.size() > static_cast<std::size_t>(x2 - x1 + 1);
    const int to = wide || grown ? wideX2 : x2;
    grown = wide;
    openField(console_, x1, y, to);
    writeFitting(console_, x1, to, label, value);
}

// Row 16, columns 31-49: the seven bytes of an old size; a wider one
// ("1024,768") runs on over the blank columns to 55.
void StatusPanel::showScreenSize() {
    openGrowingField(31, 16, 49, 55, "ScreenSize: ", set_.screenSize, sizeGrown_);
}

// Row 16, columns 57-70: two digits of an old colour; three of a 256-colour
// one (and any wider value) run on to column 80.
void StatusPanel::showOuterColor() {
    openGrowingField(57, 16, 70, 80, "OuterColor: ", set_.outerColor, colorGrown_);
}

// Row 18, columns 5-26: the file of the cel under the cursor; behind it,
// in the blank columns 27-30, the cel's palette file choice " *n" where the
// set has a choice to tell (palette_choice::shown).
void StatusPanel::showCelName() {
    openField(console_, 5, 18, 26);
    const CelEntry* cel = state_.cursorCel();
    if (cel == nullptr) {
        console_.write("CELfile: < no data >");
    } else {
        writeFitting(console_, 5, 26, "CELfile: ", cel->name);
    }
    const bool mark = cel != nullptr && palette_choice::shown(set_, *cel);
    if (mark || markShown_) {
        openField(console_, 27, 18, 30);
        if (mark) writeFitting(console_, 27, 30, " *", std::to_string(cel->paletteFile));
    }
    markShown_ = mark;
}

// Row 18, columns 31-52.
void StatusPanel::showKcfName() {
    openField(console_, 31, 18, 52);
    writeFitting(console_, 31, 52, "KCFfile: ", set_.kcfName);
}

// Row 18, columns 57-75; not cleared, since the value is always one digit.
void StatusPanel::showColorSet() {
    openField(console_, 57, 18, 75, false);
    console_.write("CurrentColorSet: ");
    console_.writeInt(state_.colorSet);
}

// Row 20, columns 5-40: the set flags of the cel under the cursor.
void StatusPanel::showSetCombination() {
    openField(console_, 5, 20, 40);
    const CelEntry* cel = state_.cursorCel();
    if (cel == nullptr) {
        console_.write("SetCombination:   < no data >");
        return;
    }
    console_.write("SetCombination: ");
    console_.write(cel->setFlags);
}

// Row 20, columns 45-66: the set-combination memory in brackets.
void StatusPanel::showSetMemory() {
    openField(console_, 45, 20, 66);
    console_.write("[");
    console_.write(state_.setMemory);
    console_.write("]");
}

// Row 22, columns 5-80: the comment of the cel under the cursor.
void StatusPanel::showComment() {
    openField(console_, 5, 22, 80);
    const CelEntry* cel = state_.cursorCel();
    if (cel == nullptr) {
        console_.write("Comment:   < no data >");
        return;
    }
    writeFitting(console_, 5, 80, "Comment: ", cel->comment);
}

}  // namespace quillon
