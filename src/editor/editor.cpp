// The editor: set-up, then the main level's mode, whose keys run commands until quit.
#include "editor/editor.h"

#include "editor/editor_context.h"
#include "editor/editor_setup.h"
#include "editor/key_map.h"
#include "editor/main_commands.h"
#include "ui/key_mode.h"

namespace quillon {

namespace {

// Runs the quit command for a close request of the window; the modes were left
// as ESC leaves them, so the questions appear from the main level. A second
// close while they are up ends the run.
void quitForClose(Editor& ed) {
    ed.closing = true;
    quitEditor(ed, 0);
    ed.closing = false;
}

// Before each key of the main level: a close request of the window, once
// every mode has been left as ESC leaves it, runs the quit command here. The
// main level ends once the quit is confirmed or the run has ended.
bool beforeMainKey(Editor& ed) {
    while (!ed.ended() && !ed.quitConfirmed) {
        if (!ed.console.takeCloseRequest()) return true;
        quitForClose(ed);
    }
    return false;
}

}  // namespace

// Keys without a binding do nothing, ESC among them (the main level has no
// exit key); nothing is redrawn between keys but what a command redraws.
EditorExit runEditor(EditorServices& services) {
    Editor ed(services);
    setUpEditor(ed);
    const KeyMode<Editor> mainLevel{.keys = mainKeyMap(),
                                    .length = ModeLength::untilExit,
                                    .exits = {},
                                    .beforeKey = beforeMainKey};
    runKeyMode(ed, mainLevel);
    return ed.quitConfirmed && !ed.ended() ? EditorExit::quit : EditorExit::runEnded;
}

}  // namespace quillon
