// The position editing of the cel menu: the cursor cel's initial position in each set, until ESC.
#include "editor/position_commands.h"

#include <string>
#include <utility>

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "kiss/cnf_syntax.h"
#include "state/editor_state.h"
#include "ui/key_mode.h"
#include "ui/screen.h"
#include "ui/screen_fields.h"

namespace quillon {

namespace {

// The prompt that asks for the set to edit.
void showChoosePrompt(Editor& ed) {
    ed.tell(edMsg(ed.console.texts(), EdMsg::chooseSetPrompt));
}

}  // namespace

// F4 then F10, menu 3: F1-F10 stand for the sets 0-9.
// clang-format off
constexpr KeyBinding<Editor> kPositionMenu[] = {
    {fn(1), editPositionInSet, 0, "  ０  "},
    {fn(2), editPositionInSet, 1, "  １  "},
    {fn(3), editPositionInSet, 2, "  ２  "},
    {fn(4), editPositionInSet, 3, "  ３  "},
    {fn(5), editPositionInSet, 4, "  ４  "},
    {fn(6), editPositionInSet, 5, "  ５  "},
    {fn(7), editPositionInSet, 6, "  ６  "},
    {fn(8), editPositionInSet, 7, "  ７  "},
    {fn(9), editPositionInSet, 8, "  ８  "},
    {fn(10), editPositionInSet, 9, "  ９  "},
};
// clang-format on

BarLabels positionSetBar() {
    return barLabels(kPositionMenu);
}

// Keys other than ESC and F1-F10 are ignored; after ESC one waiting key is
// dropped. The F4 menu draws the main bar afterwards.
void editPositions(Editor& ed, int) {
    static constexpr KeyMode<Editor> mode{kPositionMenu, ModeLength::untilExit,
                                          [](Editor& e) {
                                              e.screen.bar.draw(barLabels(kPositionMenu));
                                              showChoosePrompt(e);
                                          },
                                          [](Editor& e) {
                                              e.dropWaitingKey();
                                              e.clearMessage();
                                          }};
    runKeyMode(ed, mode);
}

// Every object a cel can name has its positions. A typed position is taken
// only when it is "*" or two optionally signed integers joined by a comma
// (blanks around it dropped); anything else is refused and the old value
// stands, so that what the screen shows is what is saved. The selection
// prompt is shown again after each input.
void editPositionInSet(Editor& ed, int s) {
    const EditRecord record(ed, EditKind::position, SetPart::positions);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr || !PositionTable::valid(cel->objectNo, s)) return;
    std::string text = std::as_const(ed.set.positions).at(cel->objectNo, s).str();
    const std::string prompt = edMsg(ed.console.texts(), EdMsg::setPositionPrefix) +
                               std::to_string(s) +
                               edMsg(ed.console.texts(), EdMsg::setPositionSuffix);
    const TypingPlace at = typingPlace(Field::position);
    if (ed.editText(prompt, &ed.state.nameHistory, at.column, at.row, at.width, text)) {
        const std::size_t from = text.find_first_not_of(' ');
        const std::size_t to = text.find_last_not_of(' ');
        const std::string_view typed = from == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(text).substr(from, to - from + 1);
        if (cnf_syntax::isPosition(typed)) storePosition(ed, cel->objectNo, s, typed);
    }
    showChoosePrompt(ed);
}

void storePosition(Editor& ed, int object, int s, std::string_view position) {
    if (!PositionTable::valid(object, s)) return;
    ed.set.positions.at(object, s) = position;
}

}  // namespace quillon
