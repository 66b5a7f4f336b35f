// The one KiSS set in memory.
#include "kiss/set_model.h"

namespace quillon {

void PositionTable::reset() {
    const Cell notPlaced{"*"};
    cells_.fill(notPlaced);
}

void SetModel::reset() {
    releaseAll();
    positions.reset();
    for (auto& g : paletteGroups) g = "0";
    screenSize = "";
    kcfName = "";
    paletteFiles.clear();
    outerColor = "";
    cnfInputName = "";
    cnfOutputName = "";
    dataChanged = false;
}

CelEntry* SetModel::newCelEntry() {
    return &store_.emplace_back();
}

void SetModel::appendCel(int column, CelEntry* entry) {
    CelColumn& col = columns[column];
    entry->next = nullptr;
    entry->prev = col.last;
    if (col.last != nullptr) {
        col.last->next = entry;
    } else {
        col.first = entry;
    }
    col.last = entry;
}

void SetModel::joinSplitGroup(CelEntry* member, CelEntry* head) {
    member->groupHead = head;
    member->flags |= CelFlag::splitMember;
    member->objectNo = head->objectNo;
}

void SetModel::releaseAll() {
    columns = {};
    store_.clear();
}

int SetModel::count(int column) const {
    int n = 0;
    for (const CelEntry* e = columns[column].first; e != nullptr; e = e->next) ++n;
    return n;
}

}  // namespace quillon
