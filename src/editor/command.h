// The form of every editor command: it works on the editor and takes one small number.
#pragma once

namespace quillon {

class Editor;

// A command of the key map. `arg` is the number a key stands for (a digit, a
// mark slot, a set); commands that need none ignore it.
using Command = void (*)(Editor& ed, int arg);

}  // namespace quillon
