// One edit's change of the set, put back or made again piece by piece.
#include "kiss/set_change.h"

#include <algorithm>
#include <utility>

namespace quillon {

namespace {

// Links the entries into the column in this order.
void relink(CelColumn& column, const std::vector<CelEntry*>& entries) {
    // Only the listed entries get new links: one that leaves the column keeps its old prev and
    // next until a column takes it in. An empty list leaves first and last null.
    column = {};
    CelEntry* prev = nullptr;
    for (CelEntry* e : entries) {
        e->prev = prev;
        e->next = nullptr;
        if (prev != nullptr) {
            prev->next = e;
        } else {
            column.first = e;
        }
        prev = e;
    }
    column.last = prev;
}

// Gives the table exactly `rows` rows (at least the 128 every table has):
// rows beyond are dropped, new rows are "*".
void setRows(PositionTable& table, int rows) {
    if (table.rows() == rows) return;
    if (table.rows() < rows) {
        // The changeable at() grows the table to the row asked for, so touching the last row is
        // enough.
        table.at(rows - 1, 0);
        return;
    }
    PositionTable fewer;
    // Grown to full size before the copy; 200 rows, for example, touches row 199. The source is
    // read as const below, so that reading cannot grow it.
    if (rows > PositionTable::objects) fewer.at(rows - 1, 0);
    for (int o = 0; o < rows; ++o) {
        for (int s = 0; s < PositionTable::sets; ++s)
            fewer.at(o, s) = std::as_const(table).at(o, s);
    }
    table = std::move(fewer);
}

// The kept list of a set, changeable or not.
template <typename Set>
auto& listOf(Set& set, int list) {
    if (list == 0) return set.headLines;
    // List 4, for example, is linesAboveSet[3], the lines above set 3. A list below 0 would wrap
    // to a huge index, so callers keep to 0-11.
    if (list <= 10) return set.linesAboveSet[static_cast<std::size_t>(list - 1)];
    return set.trailingLines;
}

}  // namespace

std::vector<CelEntry*> entriesOf(const CelColumn& column) {
    std::vector<CelEntry*> out;
    for (CelEntry* e = column.first; e != nullptr; e = e->next) out.push_back(e);
    return out;
}

CelNumbers CelNumbers::of(const CelEntry& e) {
    // The values follow the field order of CelNumbers. The group head is kept as a pointer, so
    // entries must stay at their addresses as long as a change refers to them.
    return {e.objectNo, e.fixValue, e.paletteFile, e.paletteMarked, e.flags, e.groupHead};
}

void CelNumbers::putInto(CelEntry& e) const {
    e.objectNo = objectNo;
    e.fixValue = fixValue;
    e.paletteFile = paletteFile;
    e.paletteMarked = paletteMarked;
    e.flags = flags;
    e.groupHead = groupHead;
}

std::string celText(const CelEntry& e, CelText field) {
    switch (field) {
        case CelText::name:
            return e.name.str();
        case CelText::setFlags:
            return e.setFlags.str();
        case CelText::comment:
            return e.comment.str();
        case CelText::otherTokens:
            return e.otherTokens;
        case CelText::otherSetTokens:
            return e.otherSetTokens;
        case CelText::count:
            break;
    }
    // Reached for CelText::count, which names no field.
    return {};
}

void setCelText(CelEntry& e, CelText field, std::string_view text) {
    switch (field) {
        case CelText::name:
            e.name = text;
            break;
        case CelText::setFlags:
            e.setFlags = text;
            break;
        case CelText::comment:
            e.comment = text;
            break;
        case CelText::otherTokens:
            e.otherTokens = text;
            break;
        case CelText::otherSetTokens:
            e.otherSetTokens = text;
            break;
        case CelText::count:
            break;
    }
}

KeptLines& keptList(SetModel& set, int list) {
    return listOf(set, list);
}

const KeptLines& keptList(const SetModel& set, int list) {
    return listOf(set, list);
}

bool SetChange::empty() const {
    // Equal row counts mean an unchanged table, whatever the number.
    return objectNumbers.empty() && numbers.empty() && texts.empty() && linesAbove.empty() &&
           positions.empty() && positionRows.before == positionRows.after && header.empty() &&
           kept.empty() && order.empty();
}

bool SetChange::changesKcfName() const {
    return !header.empty() && header.front().before.kcfName != header.front().after.kcfName;
}

bool SetChange::fits(const SetModel& set, bool made) const {
    for (const Order& o : order) {
        const std::vector<CelEntry*> entries = entriesOf(set.columns[o.column]);
        // The opposite side is the one standing now: an undo looks for the run after the edit, a
        // redo for the run before it.
        const std::vector<CelEntry*>& run = o.run.side(!made);
        // The size test comes first, as std::equal would otherwise read past the end of the
        // column. Only the runs are compared, not the entries around them or any cel values.
        if (entries.size() < o.from + run.size() ||
            !std::equal(run.begin(), run.end(),
                        entries.begin() + static_cast<std::ptrdiff_t>(o.from))) {
            return false;
        }
    }
    return true;
}

// Each column's changed run is put in place between the entries before and
// after it (both columns read before either is linked anew); the position
// table first takes the side's rows, then its cells.
void SetChange::apply(SetModel& set, bool made) const {
    std::array<std::vector<CelEntry*>, 2> entries;
    for (int c = 0; c < 2; ++c) entries[static_cast<std::size_t>(c)] = entriesOf(set.columns[c]);
    for (const Order& o : order) {
        std::vector<CelEntry*>& column = entries[static_cast<std::size_t>(o.column)];
        const auto from = column.begin() + static_cast<std::ptrdiff_t>(o.from);
        // Erases the side that stands now without comparing it, so fits() must have held. With A C
        // B D standing, from 1, before B C and after C B, an undo erases C B and inserts B C,
        // giving A B C D.
        column.erase(from, from + static_cast<std::ptrdiff_t>(o.run.side(!made).size()));
        const std::vector<CelEntry*>& run = o.run.side(made);
        // The position is taken anew because the erase made `from` invalid.
        column.insert(column.begin() + static_cast<std::ptrdiff_t>(o.from), run.begin(), run.end());
    }
    // A cel has a single pair of links, so one that changes columns must be linked only after both
    // lists are complete.
    for (const Order& o : order) {
        relink(set.columns[o.column], entries[static_cast<std::size_t>(o.column)]);
    }
    for (const ObjectNumber& n : objectNumbers) n.cel->objectNo = n.value.side(made);
    // Comes after the object numbers, so for a cel found in both lists the number held here wins.
    for (const Numbers& n : numbers) n.value.side(made).putInto(*n.cel);
    for (const Text& t : texts) setCelText(*t.cel, t.field, t.value.side(made));
    for (const LinesAbove& l : linesAbove) l.cel->linesAbove = l.value.side(made);
    // Rows go first so that a redo that grows the table has its new rows before their cells are
    // filled.
    if (positionRows.before != positionRows.after) setRows(set.positions, positionRows.side(made));
    for (const Position& p : positions) {
        // An undo from 200 rows to 128 has already dropped row 150; writing its cell would make
        // the table grow again.
        if (p.object < set.positions.rows()) set.positions.at(p.object, p.set) = p.value.side(made);
    }
    for (const BeforeAfter<SetHeader>& h : header) set.header() = h.side(made);
    for (const Kept& k : kept) keptList(set, k.list) = k.value.side(made);
}

}  // namespace quillon
