// The keyword search: by object number, or by cel file name when the keyword holds a ".".
#pragma once

namespace quillon {

class Editor;

// F10 in the jump mode: the keyword is typed.
void enterKeyword(Editor& ed, int arg);
// The nearest match above, or below, the cursor entry; no wrap-around.
void searchUp(Editor& ed, int arg);
void searchDown(Editor& ed, int arg);

}  // namespace quillon
