// The commands of the main level that belong to no family: quit, save, digit keys, help.
#pragma once

namespace quillon {

class Editor;

// F1: asks, and on "Y" or "y" asks the loop to hand over to the quit procedure.
void quitEditor(Editor& ed, int arg);
// F2: writes the CNF; a failed write keeps its message until a key is pressed.
void saveCnf(Editor& ed, int arg);
// F8 and SHIFT+HOME/CLR: "S" -> "P" -> "-" -> "S".
void nextNumberKeyMode(Editor& ed, int arg);
// Digit `arg` by the number-key mode: set toggle, palette group, or nothing.
void digitKey(Editor& ed, int arg);
// HELP: the help pages until ESC.
void showHelp(Editor& ed, int arg);
// A key of the map that does nothing.
void doNothing(Editor& ed, int arg);

}  // namespace quillon
