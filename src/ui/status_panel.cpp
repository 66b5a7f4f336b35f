// The status panel (rows 16-22): set-wide values and the values of the cel under the cursor.
#include "ui/status_panel.h"

#include <algorithm>
#include <string>

#include "platform/machine/console_port.h"
#include "ui/typed_characters.h"

namespace quillon {

namespace {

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

// Every field of the panel, in the order of the table.
void StatusPanel::draw() {
    for (std::size_t i = 0; i < grown_.size(); ++i) {
        const auto f = static_cast<Field>(i);
        if (f != Field::paletteChoice) show(f);
    }
}

// The palette file choice stands behind the cel's name and follows it.
void StatusPanel::show(Field f) {
    drawField(f);
    if (f == Field::celName) drawField(Field::paletteChoice);
}

// A value that fits the field's place is drawn there alone, so that the cells
// beyond it keep their look (a cleared cell takes the text colour); reverse
// stays off.
void StatusPanel::drawField(Field f) {
    const ScreenField& field = screenField(f);
    if (field.value == nullptr) return;
    const std::optional<std::string> value = field.value(set_, state_);
    const std::string_view shown = value ? std::string_view(*value) : field.noCel;
    bool& grown = grown_[static_cast<std::size_t>(f)];
    const bool wide = field.label.size() + shown.size() >
                      static_cast<std::size_t>(std::max(0, field.right - field.left + 1));
    const int right = wide || grown ? field.wideRight : field.right;
    grown = wide;
    if (right < field.left) return;
    console_.setWindow(field.left, field.row, right, field.row);
    console_.setReverse(false);
    if (field.fit != FieldFit::over) console_.clearWindow();
    if (value && field.fit == FieldFit::cut) {
        writeFitting(console_, field.left, right, field.label, shown);
        return;
    }
    console_.write(field.label);
    console_.write(shown);
}

}  // namespace quillon
