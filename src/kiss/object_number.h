// A cel's new object number, and what its object's positions and FKiSS references do with it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

class SetModel;
struct CelEntry;

// What a change of a cel's object number did besides the number.
struct NumberChange {
    std::uint16_t oldNumber = 0;
    std::uint16_t newNumber = 0;
    // The cel was its object's only cel and the new number had none: the
    // object moved whole, its positions in every set and its references.
    bool movedWhole = false;
    // The cel joined an object that has cels: FKiSS references that still
    // name the old number.
    std::size_t referencesToOld = 0;
};

// Gives the cel the object number. When the cel (not deleted) is the only
// cel of its object and no other cel has the new number, the object's
// positions move to the new number in every set (the old row becomes "*")
// and every FKiSS reference "#old" becomes "#new". When another cel has the
// new number, that object's positions stay and nothing else changes.
NumberChange changeObjectNumber(SetModel& set, CelEntry& cel, std::uint16_t newNumber);

}  // namespace quillon
