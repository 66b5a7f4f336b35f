// Renumbering of all objects by their place in the left column, positions following.
#include "editor/renumbering.h"

#include "kiss/set_model.h"

namespace quillon {

// The position table holds objects 0-127 only. A cel at place 128 or later
// still gets its place as number (held at 65535), but has no row to take
// positions into; a cel whose old number lies outside 0-127 has no row to
// take them from. In both cases its new row keeps "*" in every set. A split
// member without a group head keeps the number it has.
void renumberObjects(SetModel& set) {
    PositionTable fresh;
    std::uint32_t place = 0;
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next, ++place) {
        if (e->flags != 0) continue;
        const auto newNo = static_cast<std::uint16_t>(place > 65535 ? 65535 : place);
        const int oldNo = e->objectNo;
        if (PositionTable::valid(oldNo, 0) && PositionTable::valid(newNo, 0)) {
            for (int s = 0; s < PositionTable::sets; ++s)
                fresh.at(newNo, s) = set.positions.at(oldNo, s);
        }
        e->objectNo = newNo;
    }
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (e->flags == CelFlag::splitMember && e->groupHead != nullptr) {
            e->objectNo = e->groupHead->objectNo;
        }
    }
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (e->isDeleted()) e->objectNo = noObject;
    }
    set.positions = fresh;
}

}  // namespace quillon
