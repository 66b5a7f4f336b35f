// The editor: set-up, then the main level's mode, whose keys run commands until quit.
#pragma once

#include "editor/editor_services.h"

namespace quillon {

// How the editor ended: the user confirmed quit (the caller runs the quit
// procedure), or the run ended underneath it (key script used up, STOP).
enum class EditorExit { quit, runEnded };

// Sets up the editor state, draws the screen, loads the palette and loops.
EditorExit runEditor(EditorServices& services);

}  // namespace quillon
