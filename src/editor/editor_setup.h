// The editor's set-up: its state, the set's columns, the start palette and the first screen.
#pragma once

namespace quillon {

class Editor;

// Runs the set-up in its order; the run may end while a message waits.
void setUpEditor(Editor& ed);

}  // namespace quillon
