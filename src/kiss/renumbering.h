// Renumbering of all objects by their place in the left column, positions and FKiSS references
// following.
#pragma once

#include <cstddef>

#include "kiss/set_references.h"

namespace quillon {

class SetModel;

// What a renumbering did: each old object number that a cel had and the
// number that object has now, and how many FKiSS references name an object
// no cel had (they stay as they stand).
struct Renumbering {
    set_refs::NumberMap newNumbers;
    std::size_t referencesKept = 0;
};

// Every cel of the left column that is neither deleted nor a split member
// gets its 0-based place as object number and takes its old object's
// positions along; split members then take their group head's new number
// (or a number of their own when the head got none), and deleted cels get
// 128. Every FKiSS object reference follows its object's number. The caller
// makes sure the right column is empty.
Renumbering renumberObjects(SetModel& set);

}  // namespace quillon
