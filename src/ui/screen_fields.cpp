// The fields of the editing screen as one table.
#include "ui/screen_fields.h"

#include <array>

#include "kiss/palette_choice.h"
#include "kiss/set_model.h"
#include "state/editor_state.h"

namespace quillon {

namespace {

// The values shown, one function a field.
std::optional<std::string> cnfName(const SetModel& set, const EditorState&) {
    return set.cnfOutputName.str();
}
std::optional<std::string> screenSize(const SetModel& set, const EditorState&) {
    return set.screenSize.str();
}
std::optional<std::string> outerColor(const SetModel& set, const EditorState&) {
    return set.outerColor.str();
}
std::optional<std::string> celName(const SetModel&, const EditorState& state) {
    const CelEntry* cel = state.cursorCel();
    if (cel == nullptr) return std::nullopt;
    return cel->name.str();
}
// The cel's palette file choice where the set has one to tell (palette_choice::shown).
std::optional<std::string> paletteChoice(const SetModel& set, const EditorState& state) {
    const CelEntry* cel = state.cursorCel();
    if (cel == nullptr || !palette_choice::shown(set, *cel)) return std::string();
    return " *" + std::to_string(cel->paletteFile);
}
std::optional<std::string> kcfName(const SetModel& set, const EditorState&) {
    return set.kcfName.str();
}
std::optional<std::string> colorSet(const SetModel&, const EditorState& state) {
    return std::to_string(state.colorSet);
}
std::optional<std::string> setCombination(const SetModel&, const EditorState& state) {
    const CelEntry* cel = state.cursorCel();
    if (cel == nullptr) return std::nullopt;
    return cel->setFlags.str();
}
// The set-combination memory in brackets.
std::optional<std::string> setMemory(const SetModel&, const EditorState& state) {
    return "[" + state.setMemory.str() + "]";
}
std::optional<std::string> comment(const SetModel&, const EditorState& state) {
    const CelEntry* cel = state.cursorCel();
    if (cel == nullptr) return std::nullopt;
    return cel->comment.str();
}

// Typing behind the label, in the field itself.
constexpr TypingPlace behindLabel(int width) {
    return {0, 0, width};
}
// Typing on the message line, behind the prompt.
constexpr TypingPlace onMessageLine(int column, int width) {
    return {column, 24, width};
}
constexpr TypingPlace notTyped{};

constexpr std::string_view kNoData = "  < no data >";

// clang-format off
// In the order of Field. Row 16 holds the set-wide names and values, rows 18
// and 20 the cursor cel's beside the palette file and the memory, row 22 the
// comment. The old size (seven bytes) and the colour (two digits) fit their
// places; a wider one runs on over the blank columns behind them.
constexpr std::array<ScreenField, static_cast<std::size_t>(Field::count)> kFields = {{
    {16,  5, 26, 26, "CNF file: ",        cnfName,        "",            FieldFit::whole, behindLabel(12)},
    {16, 31, 49, 55, "ScreenSize: ",      screenSize,     "",            FieldFit::cut,   onMessageLine(31, 7)},
    {16, 57, 70, 80, "OuterColor: ",      outerColor,     "",            FieldFit::cut,   onMessageLine(33, 2)},
    {18,  5, 26, 26, "CELfile: ",         celName,        "< no data >", FieldFit::cut,   behindLabel(12)},
    {18, 27, 26, 30, "",                  paletteChoice,  "",            FieldFit::cut,   notTyped},
    {18, 31, 52, 52, "KCFfile: ",         kcfName,        "",            FieldFit::cut,   behindLabel(12)},
    {18, 57, 75, 75, "CurrentColorSet: ", colorSet,       "",            FieldFit::over,  notTyped},
    {20,  5, 40, 40, "SetCombination: ",  setCombination, kNoData,       FieldFit::whole, notTyped},
    {20, 45, 66, 66, "",                  setMemory,      "",            FieldFit::whole, notTyped},
    {22,  5, 80, 80, "Comment: ",         comment,        kNoData,       FieldFit::cut,   behindLabel(60)},
    // The values typed on the message line: object number, fix value, a
    // position (today's "-9999,-9999" is wider than the 7 bytes of an old
    // one) and the search keyword.
    {24,  0, -1, -1, "",                  nullptr,        "",            FieldFit::whole, onMessageLine(36, 5)},
    {24,  0, -1, -1, "",                  nullptr,        "",            FieldFit::whole, onMessageLine(27, 5)},
    {24,  0, -1, -1, "",                  nullptr,        "",            FieldFit::whole, onMessageLine(36, 11)},
    {24,  0, -1, -1, "",                  nullptr,        "",            FieldFit::whole, onMessageLine(35, 12)},
}};
// clang-format on

}  // namespace

const ScreenField& screenField(Field f) {
    return kFields[static_cast<std::size_t>(f)];
}

// Column 0 of a typing place stands for the column behind the label.
TypingPlace typingPlace(Field f) {
    const ScreenField& field = screenField(f);
    TypingPlace place = field.typing;
    if (place.column == 0 && place.width > 0) {
        place.column = field.left + static_cast<int>(field.label.size());
        place.row = field.row;
    }
    return place;
}

}  // namespace quillon
