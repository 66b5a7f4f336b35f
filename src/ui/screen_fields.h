// The fields of the editing screen as one table: where each stands, its label, what it shows and
// where its value is typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

class SetModel;
struct EditorState;

// The fields: those of the status panel (rows 16-22) in the order the panel
// draws them, then the values typed only on the message line (row 24).
enum class Field : std::uint8_t {
    cnfName,
    screenSize,
    outerColor,
    celName,
    paletteChoice,  // " *n" behind the cel's name: the cel's palette file
    kcfName,
    colorSet,
    setCombination,
    setMemory,
    comment,
    objectNumber,
    fixValue,
    position,
    keyword,
    count
};

// A field as the argument of a key binding's command.
constexpr int fieldArg(Field f) {
    return static_cast<int>(f);
}

// How a value meets the width of its field.
enum class FieldFit : std::uint8_t {
    whole,  // written whole: with line wrap off a longer one runs on inside the field
    cut,    // the whole characters that fit (a double-byte character is never cut in two)
    over,   // written over the field, which is not cleared (the value is always as wide)
};

// The value a field shows behind its label; none when it tells of the cursor
// cel and the active column is empty.
using FieldValue = std::optional<std::string> (*)(const SetModel& set, const EditorState& state);

// Where a field's value is typed: screen column and row and the width of the input.
struct TypingPlace {
    int column = 0;
    int row = 0;
    int width = 0;
};

// One field of the screen. A field of the status panel has its place (row,
// columns left to right); a value wider than that place runs on to
// `wideRight` over blank columns. A field without a place of its own
// (right < left) is drawn only while it has something to show, and cleared
// once when it no longer has. A field typed into has a typing place: behind
// its label in the field itself (column 0), or on the message line.
struct ScreenField {
    int row;
    int left, right, wideRight;
    std::string_view label;
    FieldValue value;        // none for a field typed only on the message line
    std::string_view noCel;  // behind the label when there is no cursor cel
    FieldFit fit;
    TypingPlace typing;  // width 0: not typed into
};

// The field's row of the table.
const ScreenField& screenField(Field f);
// Where the field's value is typed (the place behind its label resolved).
TypingPlace typingPlace(Field f);

}  // namespace quillon
