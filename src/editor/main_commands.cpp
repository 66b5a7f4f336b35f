// The commands of the main level that belong to no family: quit, save, digit keys, help.
#include "editor/main_commands.h"

#include "editor/cel_commands.h"
#include "editor/display_commands.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "kiss/cnf_writer.h"
#include "kiss/saved_text.h"
#include "kiss/set_model.h"
#include "platform/machine/answer.h"
#include "state/editor_state.h"
#include "ui/help_pages.h"
#include "ui/screen.h"

namespace quillon {

// The quit procedure needs every cel in the left column; with cels in the
// right column the message is only acknowledged.
void quitEditor(Editor& ed, int) {
    if (!ed.set.columns[1].empty()) {
        ed.show(edMsg(ed.console.texts(), EdMsg::moveAllLeftBeforeQuit), PromptKind::YesNo);
        ed.clearMessage();
        return;
    }
    const Answer answer = ed.show(edMsg(ed.console.texts(), EdMsg::reallyQuit), PromptKind::YesNo);
    if (isYes(answer)) {
        ed.quitConfirmed = true;
        return;
    }
    ed.clearMessage();
}

// Writes the left column. When the writer could not write the file, the
// failure is shown again with " [push any key]" and waits for a key, so that
// it is read before the message line is cleared; a writer that had nothing to
// write (saving not allowed) is not a failure. An empty screen size is saved as
// the default size, which the screen shows from the save on.
void saveCnf(Editor& ed, int) {
    ed.tell(edMsg(ed.console.texts(), EdMsg::saving));
    ed.set.fillScreenSize();
    const SaveResult result = ed.writer.save();
    if (result == SaveResult::written) markSaved(ed.set);
    if (result == SaveResult::failed) {
        ed.show(edMsg(ed.console.texts(), EdMsg::saveFailed), PromptKind::AnyKey);
    }
    ed.clearMessage();
}

void nextNumberKeyMode(Editor& ed, int) {
    switch (ed.state.numberKeyMode) {
        case NumberKeyMode::setToggle:
            ed.state.numberKeyMode = NumberKeyMode::paletteGroup;
            break;
        case NumberKeyMode::paletteGroup:
            ed.state.numberKeyMode = NumberKeyMode::off;
            break;
        default:
            ed.state.numberKeyMode = NumberKeyMode::setToggle;
            break;
    }
    ed.screen.bar.drawMain();
}

void digitKey(Editor& ed, int k) {
    switch (ed.state.numberKeyMode) {
        case NumberKeyMode::setToggle:
            toggleSet(ed, k);
            break;
        case NumberKeyMode::paletteGroup:
            showPaletteGroup(ed, k);
            break;
        default:
            break;
    }
}

void showHelp(Editor& ed, int) {
    HelpPages(ed.console).run(ed.screen);
}

void doNothing(Editor&, int) {}

}  // namespace quillon
