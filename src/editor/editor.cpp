// The editor: set-up, the loop that reads a key and dispatches it, until quit.
#include "editor/editor.h"

#include "editor/editor_context.h"
#include "editor/editor_setup.h"
#include "editor/key_map.h"

namespace quillon {

// Keys without a binding do nothing; nothing is redrawn between keys but what
// a command redraws.
EditorExit runEditor(EditorServices& services) {
    Editor ed(services);
    setUpEditor(ed);
    while (!ed.ended()) {
        const KeyEvent key = ed.readKey();
        if (ed.ended()) break;
        if (const KeyBinding* b = findBinding(mainKeyMap(), key)) b->command(ed, b->arg);
        if (ed.quitConfirmed && !ed.ended()) return EditorExit::quit;
    }
    return EditorExit::runEnded;
}

}  // namespace quillon
