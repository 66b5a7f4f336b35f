// The set's text at its last save, and whether the set has changed since.
#pragma once

namespace quillon {

class SetModel;

// The set as it stands counts as saved: at the editor's start and after each
// save that wrote it. The model keeps the text (SetModel::savedText).
void markSaved(SetModel& set);
// True when the set differs from what it was at the last markSaved (the text
// it stands for is another): what a run ended without saving loses.
bool changedSinceSave(const SetModel& set);

}  // namespace quillon
