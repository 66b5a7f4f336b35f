// What every editor command works on: the services of the run and the small steps they share.
#include "editor/editor_context.h"

#include "editor/editor_state.h"
#include "platform/console_port.h"
#include "platform/run_control.h"
#include "ui/screen.h"

namespace quillon {

namespace {

constexpr std::uint8_t kEsc = 27;

}  // namespace

// Works on the run's services themselves: the references are copied, not what they name.
Editor::Editor(EditorServices& s) : EditorServices(s) {}

bool Editor::ended() const {
    return console.run().ended();
}

// A special key arrives as 0 and its code; both are read here. Once the run
// has ended the console gives ESC, which ends every mode.
KeyEvent Editor::readKey() {
    const std::uint8_t b = console.nextKey();
    if (ended()) return KeyEvent::byte(kEsc);
    if (b != 0) return KeyEvent::byte(b);
    const std::uint8_t code = console.nextKey();
    if (ended()) return KeyEvent::byte(kEsc);
    return KeyEvent::key(code);
}

// Drops a whole key, so that the code of a special key cannot act as a key of its own.
void Editor::dropWaitingKey() {
    if (console.keyWaiting()) readKey();
}

std::uint8_t Editor::show(std::string_view message, PromptKind kind) {
    return screen.prompt.show(message, kind);
}

void Editor::clearMessage() {
    screen.prompt.clear();
}

// A value held whole may be wider than its field (a screen size "1000,600",
// a comment of a text box): the field shows it cut to whole characters. Taken
// back as shown, it keeps its whole value, so that looking at a value with
// RET never cuts it.
bool Editor::editText(std::string_view prompt, InputHistory* history, int x, int y, int width,
                      std::string& text) {
    show(prompt, PromptKind::NoWait);
    const std::string offered = text;
    const bool accepted = screen.lineEditor.edit(history, x, y, width, text);
    const auto field = static_cast<std::size_t>(width);
    if (accepted && offered.size() > field && text.size() <= field && text.size() + 1 >= field &&
        offered.compare(0, text.size(), text) == 0) {
        text = offered;
    }
    return accepted && !ended();
}

CelEntry* Editor::cursorCel() const {
    return state.cursorCel();
}

void Editor::redrawColumn() {
    screen.list.drawColumn(state.activeColumn);
}

}  // namespace quillon
