// The KISS settings menu: screen size, KCF file, outer colour, output CNF name and renumbering.
#pragma once

namespace quillon {

class Editor;

void editScreenSize(Editor& ed, int arg);
// Takes a new KCF name, loads it and on success shows its group 0.
void editKcfFile(Editor& ed, int arg);
void editOuterColor(Editor& ed, int arg);
void editOutputCnfName(Editor& ed, int arg);
// Renumbers all objects when every cel is in the left column.
void renumberCommand(Editor& ed, int arg);

}  // namespace quillon
