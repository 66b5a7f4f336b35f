// The editor's one mode engine: a key table, one key or keys until ESC, what is drawn on entering
// and leaving.
#include "editor/key_mode.h"

#include "editor/editor_context.h"

namespace quillon {

bool runKeyMode(Editor& ed, const KeyMode& mode) {
    if (mode.enter != nullptr) mode.enter(ed);
    for (;;) {
        const KeyRead key = ed.readKey();
        if (!key) return false;
        if (mode.length == KeyMode::Length::untilEscape && key->isByte(ControlKey::escape)) break;
        if (const KeyBinding* b = findBinding(mode.keys, *key)) {
            b->command(ed, b->arg);
            if (ed.ended()) return false;
        }
        if (mode.length == KeyMode::Length::oneKey) break;
    }
    if (mode.leave != nullptr) mode.leave(ed);
    return true;
}

}  // namespace quillon
