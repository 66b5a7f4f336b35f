// Renumbering of all objects by their place in the left column, positions following.
#pragma once

namespace quillon {

class SetModel;

// Every cel of the left column that is neither deleted nor a split member
// gets its 0-based place as object number and takes its old object's
// positions along; split members then take their group head's new number
// (or a number of their own when the head got none), and deleted cels get 128. The caller makes
// sure the right column is empty.
void renumberObjects(SetModel& set);

}  // namespace quillon
