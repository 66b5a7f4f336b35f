// The position editing of the cel menu: the cursor cel's initial position in each set, until ESC.
#include "editor/position_commands.h"

#include <string>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/editor_state.h"
#include "editor/key_map.h"
#include "ui/screen.h"

namespace quillon {

namespace {

constexpr int kX = 36, kY = 24, kWidth = 7;
constexpr std::uint8_t kEsc = 27;

// The prompt that asks for the set to edit.
void showChoosePrompt(Editor& ed) {
    ed.show(edMsg(EdMsg::chooseSetPrompt), PromptKind::NoWait);
}

}  // namespace

// Keys other than ESC and F1-F10 are ignored; after ESC one waiting key is dropped.
void editPositions(Editor& ed, int) {
    ed.screen.bar.draw(Menu::positionSet);
    showChoosePrompt(ed);
    for (;;) {
        const KeyEvent key = ed.readKey();
        if (ed.ended()) return;
        if (!key.special && key.code == kEsc) break;
        if (const KeyBinding* b = findBinding(positionMenuKeys(), key)) {
            b->command(ed, b->arg);
            if (ed.ended()) return;
        }
    }
    ed.dropWaitingKey();
    ed.clearMessage();
}

// The position table holds objects 0-127 only: for a cel with a number
// outside it (128 after an unsplit, say) there is no row, and choosing a set
// does nothing. The selection prompt is shown again after each input.
void editPositionInSet(Editor& ed, int s) {
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr || !PositionTable::valid(cel->objectNo, s)) return;
    PositionTable::Cell& cell = ed.set.positions.at(cel->objectNo, s);
    std::string text = cell.str();
    const std::string prompt =
        edMsg(EdMsg::setPositionPrefix) + std::to_string(s) + edMsg(EdMsg::setPositionSuffix);
    if (ed.editText(prompt, &ed.state.nameHistory, kX, kY, kWidth, text)) cell = text;
    if (ed.ended()) return;
    showChoosePrompt(ed);
}

}  // namespace quillon
