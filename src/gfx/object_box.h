// The box of a set's object: the largest offset plus size among its headed cels, in which they line
// up.
#pragma once

namespace quillon {

class DosFiles;
class SetModel;
struct CelEntry;

// The box of the object a headed cel belongs to: the largest offset plus
// size of its cels, so that they line up at every corner. A box smaller
// than the cel's own extent (such as the 0 x 0 default) counts as that extent.
struct CelBox {
    int width = 0;
    int height = 0;

    bool operator==(const CelBox&) const = default;
};

// The box of the cel's object among the cels of both columns with its object
// number, deleted ones left out; old cels and files that cannot be read add
// nothing (only the headers are read). A cel without an object number has
// its own: the 0 x 0 box.
CelBox objectBoxOf(const DosFiles& files, const SetModel& set, const CelEntry& cel);

}  // namespace quillon
