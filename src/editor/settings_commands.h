// The KISS settings menu: screen size, KCF file, outer colour, output CNF name and renumbering.
#pragma once

namespace quillon {

class Editor;

// The screen size, as typed.
void editScreenSize(Editor& ed, int arg);
// Takes a new KCF name, loads it and on success shows its group 0.
void editKcfFile(Editor& ed, int arg);
// The outer colour, as typed.
void editOuterColor(Editor& ed, int arg);
// The name of the CNF that save and quit write, in capitals.
void editOutputCnfName(Editor& ed, int arg);
// Renumbers all objects when every cel is in the left column.
void renumberCommand(Editor& ed, int arg);

}  // namespace quillon
