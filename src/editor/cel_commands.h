// Commands on the cursor cel: delete, split, fix value, set combination (its comment and name
// are fields of the screen, see field_edit).
#pragma once

namespace quillon {

class Editor;

// Each does nothing at all when the active column is empty. `arg` is used
// only where noted.
// The deleted mark set or cleared.
void deleteCel(Editor& ed, int arg);
void undeleteCel(Editor& ed, int arg);
// An object number shared with another cel.
void splitCel(Editor& ed, int arg);
// An object number of the cel's own.
void unsplitCel(Editor& ed, int arg);
// The fix value, 0 for none.
void editFixValue(Editor& ed, int arg);
// Toggles set `arg` (0-9) in the cursor cel's set combination.
void toggleSet(Editor& ed, int arg);
// The set-combination memory copied into the cursor cel (F9).
void setMemoryToCel(Editor& ed, int arg);
// The cursor cel's set combination copied into the memory (SHIFT+F9).
void celToSetMemory(Editor& ed, int arg);

}  // namespace quillon
