// The one command that edits a field of the screen: the value offered as the field shows it,
// typed where the field takes it, kept by the field's own rule, the field drawn again.
#pragma once

namespace quillon {

class Editor;

// `arg` names the field (fieldArg of a Field): the CNF name, the screen size,
// the outer colour, the KCF name, the cursor cel's name and its comment. A
// field of the cursor cel is not edited when the active column is empty.
void editField(Editor& ed, int arg);

}  // namespace quillon
