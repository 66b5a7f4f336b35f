// What every editor command works on: the services of the run and the small steps they share.
#include "editor/editor_context.h"

#include "kiss/saved_text.h"
#include "kiss/set_model.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

// Works on the run's services themselves: the references are copied, not what they name. The set
// as the editor finds it counts as saved.
Editor::Editor(EditorServices& s) : EditorServices(s) {
    markSaved(set);
    console.setCloseRule(this);
}

Editor::~Editor() {
    console.setCloseRule(nullptr);
}

bool Editor::closeEndsRun() const {
    return closing || !changedSinceSave(set);
}

bool Editor::ended() const {
    return console.run().ended();
}

KeyRead Editor::readKey() {
    return console.readKey();
}

// Drops a whole key, so that no part of it can act as a key of its own.
void Editor::dropWaitingKey() {
    console.waitingKey();
}

void Editor::tell(std::string_view message) {
    screen.prompt.tell(message);
}

Answer Editor::show(std::string_view message, PromptKind kind) {
    return screen.prompt.show(message, kind);
}

void Editor::clearMessage() {
    screen.prompt.clear();
}

void Editor::tellCount(EdMsg prefix, std::size_t count, EdMsg suffix) {
    if (count == 0) return;
    tell(edMsg(console.texts(), prefix) + std::to_string(count) + edMsg(console.texts(), suffix));
}

// A value held whole may be wider than its field (a screen size "1024,768",
// a comment of a text box): the line editor holds it whole and scrolls.
bool Editor::editText(std::string_view prompt, InputHistory* history, int x, int y, int width,
                      std::string& text, std::size_t limit) {
    tell(prompt);
    return screen.lineEditor.edit(history, x, y, width, text, limit);
}

CelEntry* Editor::cursorCel() const {
    return state.cursorCel();
}

void Editor::redrawColumn() {
    screen.list.drawColumn(state.activeColumn);
}

}  // namespace quillon
