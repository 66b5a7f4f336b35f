// Renumbering of all objects by their place in the left column, positions and FKiSS references
// following.
#include "kiss/renumbering.h"

#include <map>

#include "kiss/set_model.h"

namespace quillon {

namespace {

// The number of a place in the column, held at 65535.
std::uint16_t placeNumber(std::uint32_t place) {
    return static_cast<std::uint16_t>(place > 65535 ? 65535 : place);
}

// Copies the positions of the old object into the new one.
void takePositions(PositionTable& fresh, const PositionTable& old, int oldNo, int newNo) {
    if (!PositionTable::valid(oldNo, 0) || !PositionTable::valid(newNo, 0)) return;
    for (int s = 0; s < PositionTable::sets; ++s) fresh.at(newNo, s) = old.at(oldNo, s);
}

}  // namespace

// Every object number has its row of positions, so a cel brings its old
// object's positions to its new number wherever it stands (a place past
// 65535 is held at 65535). A split member without a group head keeps the
// number it has.
//
// A split member whose head got no new number (the head is deleted, or a
// split member itself) would keep the head's old number, which another cel
// may just have received: two objects would merge. Such a member takes its
// own place as number instead (no other cel gets that place), with its old
// object's positions; further members of the same head share that number.
//
// An old number maps to the new number of the first cel that had it, in the
// order numbers are given: the references of an object follow its head.
Renumbering renumberObjects(SetModel& set) {
    Renumbering result;
    set_refs::NumberMap& map = result.newNumbers;
    PositionTable fresh;
    std::uint32_t place = 0;
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next, ++place) {
        if (e->flags != 0) continue;
        const std::uint16_t newNo = placeNumber(place);
        takePositions(fresh, set.positions, e->objectNo, newNo);
        map.try_emplace(e->objectNo, newNo);
        e->objectNo = newNo;
    }
    std::map<const CelEntry*, std::uint16_t> skippedHeads;
    place = 0;
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next, ++place) {
        if (e->flags != CelFlag::splitMember) continue;
        if (e->groupHead == nullptr) {
            map.try_emplace(e->objectNo, e->objectNo);
            continue;
        }
        if (e->groupHead->flags == 0) {
            map.try_emplace(e->objectNo, e->groupHead->objectNo);
            e->objectNo = e->groupHead->objectNo;
            continue;
        }
        const auto [it, first] = skippedHeads.try_emplace(e->groupHead, placeNumber(place));
        if (first) takePositions(fresh, set.positions, e->objectNo, it->second);
        map.try_emplace(e->objectNo, it->second);
        e->objectNo = it->second;
    }
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (e->isDeleted()) e->objectNo = noObject;
    }
    set.positions = fresh;
    result.referencesKept = set_refs::renumberReferences(set, map);
    return result;
}

}  // namespace quillon
