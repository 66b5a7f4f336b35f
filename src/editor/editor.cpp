// The editor: set-up, the loop that reads a key and dispatches it, until quit.
#include "editor/editor.h"

#include "editor/editor_context.h"
#include "editor/editor_setup.h"
#include "editor/key_map.h"

namespace quillon {

// Keys without a binding do nothing; nothing is redrawn between keys but what
// a command redraws. A close request of the window, once every mode has been
// left as ESC leaves it, runs the quit command here at the main level.
EditorExit runEditor(EditorServices& services) {
    Editor ed(services);
    setUpEditor(ed);
    while (!ed.ended()) {
        if (ed.console.takeCloseRequest()) {
            ed.quitForClose();
        } else if (const KeyRead key = ed.readKey()) {
            if (const KeyBinding<Editor>* b = findBinding(mainKeyMap(), *key))
                b->command(ed, b->arg);
        }
        if (ed.quitConfirmed && !ed.ended()) return EditorExit::quit;
    }
    return EditorExit::runEnded;
}

}  // namespace quillon
