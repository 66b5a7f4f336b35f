// The one KiSS set in memory.
#include "kiss/set_model.h"

namespace quillon {

namespace {

// Has static lifetime because the const at() returns a reference to it for rows beyond the table.
const PositionTable::Cell kNotPlaced{"*"};

}  // namespace

void PositionTable::reset() {
    cells_.assign(static_cast<std::size_t>(objects) * sets, kNotPlaced);
}

PositionTable::Cell& PositionTable::at(int o, int s) {
    const auto index = static_cast<std::size_t>(o) * sets + static_cast<std::size_t>(s);
    // The table grows by whole rows, which keeps rows() exact: object 130 in set 4 has index 1304,
    // so 128 rows (1280 cells) become 131 rows (1310 cells). Growth may move the cells, so a
    // reference from an earlier call must not be kept across this one.
    if (index >= cells_.size()) cells_.resize((static_cast<std::size_t>(o) + 1) * sets, kNotPlaced);
    return cells_[index];
}

const PositionTable::Cell& PositionTable::at(int o, int s) const {
    const auto index = static_cast<std::size_t>(o) * sets + static_cast<std::size_t>(s);
    return index < cells_.size() ? cells_[index] : kNotPlaced;
}

void SetModel::reset() {
    releaseAll();
    positions.reset();
    header() = SetHeader{};
    // Has to follow the header assignment, which leaves the groups empty.
    for (auto& g : paletteGroups) g = "0";
    headLines.clear();
    for (KeptLines& lines : linesAboveSet) lines.clear();
    trailingLines.clear();
    encoding = {};
    cnfInputName = "";
    cnfOutputName = "";
    saveAllowed = false;
    savedText.clear();
}

CelEntry* SetModel::newCelEntry() {
    // A deque does not move its elements when one is added at the end, so the column links and
    // group heads stay valid.
    return &store_.emplace_back();
}

void SetModel::appendCel(int column, CelEntry* entry) {
    CelColumn& col = columns[column];
    // The old links are overwritten without unlinking, so the entry must not be in a column
    // already.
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
    // Only this bit is set; a deleted mark on the member stays.
    member->flags |= CelFlag::splitMember;
    member->objectNo = head->objectNo;
}

void SetModel::releaseAll() {
    // The columns go first, as their pointers lead into the store. Any entry pointer held
    // elsewhere is invalid after this.
    columns = {};
    store_.clear();
}

std::size_t SetModel::keptLineCount() const {
    std::size_t n = headLines.size() + trailingLines.size();
    for (const KeptLines& lines : linesAboveSet) n += lines.size();
    for (const CelEntry* e = columns[0].first; e != nullptr; e = e->next) n += e->linesAbove.size();
    return n;
}

bool SetModel::objectIsFixed(int object) const {
    for (const CelEntry* e = columns[0].first; e != nullptr; e = e->next) {
        if (e->objectNo == object && e->fixValue > 0) return true;
    }
    return false;
}

int SetModel::count(int column) const {
    int n = 0;
    for (const CelEntry* e = columns[column].first; e != nullptr; e = e->next) ++n;
    return n;
}

}  // namespace quillon
