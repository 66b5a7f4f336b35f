// The function-key menus: F3, F4 and F5 take one key; the F6 jump mode takes keys until ESC.
#include "editor/menus.h"

#include <span>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/key_map.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// Reads the one key of a menu whose labels are shown (a special key as its
// pair) and runs its command, if it has one; any other key, ESC included,
// runs nothing. The bar then shows the main menu again. True when the run
// goes on.
bool oneKeyMenu(Editor& ed, std::span<const KeyBinding> keys) {
    const KeyRead key = ed.readKey();
    if (!key) return false;
    if (const KeyBinding* b = findBinding(keys, *key)) {
        b->command(ed, b->arg);
        if (ed.ended()) return false;
    }
    ed.screen.bar.draw(Menu::main);
    return true;
}

}  // namespace

void kissMenu(Editor& ed, int) {
    ed.screen.bar.draw(Menu::kissSettings);
    oneKeyMenu(ed, kissMenuKeys());
}

void celMenu(Editor& ed, int) {
    ed.screen.bar.draw(Menu::celSettings);
    if (oneKeyMenu(ed, celMenuKeys())) ed.clearMessage();
}

void markMenu(Editor& ed, int) {
    ed.screen.bar.draw(Menu::mark);
    ed.show(edMsg(EdMsg::markPrompt), PromptKind::NoWait);
    if (oneKeyMenu(ed, markMenuKeys())) ed.clearMessage();
}

// Keys that the mode does not know are ignored; ESC ends it.
void jumpMode(Editor& ed, int) {
    ed.screen.bar.draw(Menu::jump);
    ed.show(edMsg(EdMsg::jumpPrompt), PromptKind::NoWait);
    for (;;) {
        const KeyRead key = ed.readKey();
        if (!key) return;
        if (key->isByte(ControlKey::escape)) break;
        if (const KeyBinding* b = findBinding(jumpModeKeys(), *key)) {
            b->command(ed, b->arg);
            if (ed.ended()) return;
        }
    }
    ed.screen.bar.draw(Menu::main);
    ed.clearMessage();
}

}  // namespace quillon
