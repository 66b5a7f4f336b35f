// The set's text at its last save, and whether the set has changed since.
#include "kiss/saved_text.h"

#include "kiss/cnf_layout.h"
#include "kiss/set_model.h"

namespace quillon {

// The text is the one a save would write as the set stands, named after its
// output: a change of the output name counts too.
void markSaved(SetModel& set) {
    set.savedText = cnf_layout::fileText(set, set.cnfOutputName.str());
}

bool changedSinceSave(const SetModel& set) {
    return cnf_layout::fileText(set, set.cnfOutputName.str()) != set.savedText;
}

}  // namespace quillon
