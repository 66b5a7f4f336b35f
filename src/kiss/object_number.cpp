// A cel's new object number: a lone cel takes its object along, a joining cel leaves it.
#include "kiss/object_number.h"

#include <string>

#include "kiss/set_model.h"
#include "kiss/set_references.h"

namespace quillon {

namespace {

// The positions of object `from` in every set go to object `to`; `from` keeps none.
void movePositions(PositionTable& positions, int from, int to) {
    for (int s = 0; s < PositionTable::sets; ++s) {
        // A copy first: the table may grow for `to`, and the cell of `from` move with it.
        const std::string moved(positions.at(from, s).str());
        positions.at(to, s) = moved;
        positions.at(from, s) = "*";
    }
}

}  // namespace

NumberChange changeObjectNumber(SetModel& set, CelEntry& cel, std::uint16_t newNumber) {
    NumberChange change{.oldNumber = cel.objectNo, .newNumber = newNumber};
    if (newNumber == cel.objectNo) return change;
    const bool lone = !cel.isDeleted() && !set_refs::objectHasCel(set, cel.objectNo, &cel);
    const bool joins = set_refs::objectHasCel(set, newNumber, &cel);
    if (lone && !joins) {
        movePositions(set.positions, cel.objectNo, newNumber);
        set_refs::renumberReferences(set, {{cel.objectNo, newNumber}});
        change.movedWhole = true;
    }
    cel.objectNo = newNumber;
    if (joins) change.referencesToOld = set_refs::objectReferences(set, change.oldNumber);
    return change;
}

}  // namespace quillon
