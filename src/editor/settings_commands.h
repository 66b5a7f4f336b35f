// Renumbering, the one setting of the KISS settings menu that is no field of the screen.
#pragma once

namespace quillon {

class Editor;

// Renumbers all objects when every cel is in the left column.
void renumberCommand(Editor& ed, int arg);

}  // namespace quillon
