// The cursor cel's palette file choice: K steps its "*n" through the set's '%' lines.
#pragma once

namespace quillon {

class Editor;

// Gives the cursor cel the next palette file of the '%' lines (after the
// last the first) and says which; with fewer than two it does nothing.
void nextPaletteFile(Editor& ed, int arg);

}  // namespace quillon
