// One edit's change of the set: before and after of only the pieces it changed, put back or made
// again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/set_model.h"

namespace quillon {

// The entries of a column in list order.
std::vector<CelEntry*> entriesOf(const CelColumn& column);

// The numbers of a cel that edits change, its split group among them.
struct CelNumbers {
    std::uint16_t objectNo = 0;
    std::uint32_t fixValue = 0;
    std::uint16_t paletteFile = 0;
    bool paletteMarked = false;
    std::uint8_t flags = 0;
    CelEntry* groupHead = nullptr;

    bool operator==(const CelNumbers&) const = default;
    // The numbers of e as they stand.
    static CelNumbers of(const CelEntry& e);
    // Gives e these numbers.
    void putInto(CelEntry& e) const;
};

// The text fields of a cel.
enum class CelText : std::uint8_t { name, setFlags, comment, otherTokens, otherSetTokens, count };
// The field's text as it stands.
std::string celText(const CelEntry& e, CelText field);
// Stores the text into the field (cut at the field's length, as every store is).
void setCelText(CelEntry& e, CelText field, std::string_view text);

// The set's lists of kept lines outside the cels: 0 the head, 1-10 those
// above set 0-9's record, 11 the trailing lines.
inline constexpr int keptLists = 12;
KeptLines& keptList(SetModel& set, int list);
const KeptLines& keptList(const SetModel& set, int list);

// A piece as it stood before the edit and after it.
template <typename T>
struct BeforeAfter {
    T before;
    T after;
    // The side an undo (made false) or a redo (made true) puts in place.
    const T& side(bool made) const { return made ? after : before; }
};

// What one edit changed. Each piece names its place (a cel, a field, a
// position, a list) and holds its value before and after; a change of the
// order of a column keeps only the run of entries between the common start
// and the common end of the two orders. Undo and redo are only applied to
// the set as the edit left it, or as it stood before it.
struct SetChange {
    // A cel whose object number alone changed: one entry of the mapping a
    // renumbering makes.
    struct ObjectNumber {
        CelEntry* cel;
        BeforeAfter<std::uint16_t> value;
    };
    struct Numbers {
        CelEntry* cel;
        BeforeAfter<CelNumbers> value;
    };
    struct Text {
        CelEntry* cel;
        CelText field;
        BeforeAfter<std::string> value;
    };
    struct LinesAbove {
        CelEntry* cel;
        BeforeAfter<KeptLines> value;
    };
    struct Position {
        int object;
        int set;
        BeforeAfter<PositionTable::Cell> value;
    };
    struct Kept {
        int list;
        BeforeAfter<KeptLines> value;
    };
    struct Order {
        int column;
        std::size_t from;  // entries before the changed run, the same on both sides
        BeforeAfter<std::vector<CelEntry*>> run;
    };

    std::vector<ObjectNumber> objectNumbers;
    std::vector<Numbers> numbers;
    std::vector<Text> texts;
    std::vector<LinesAbove> linesAbove;
    // The rows of the position table; both 0 when the table did not change.
    BeforeAfter<int> positionRows{0, 0};
    std::vector<Position> positions;
    // The header, when it changed (none or one).
    std::vector<BeforeAfter<SetHeader>> header;
    std::vector<Kept> kept;
    std::vector<Order> order;

    // True when the edit changed nothing.
    bool empty() const;
    // True when the edit changed the name of the palette file.
    bool changesKcfName() const;
    // True when the set's columns hold the side an undo (made false) or a
    // redo (made true) starts from: each changed run stands at its place.
    // A column changed since in a way the history does not know is left
    // alone rather than linked wrongly.
    bool fits(const SetModel& set, bool made) const;
    // The set as it stood before the edit.
    void undo(SetModel& set) const { apply(set, false); }
    // The set as the edit left it.
    void redo(SetModel& set) const { apply(set, true); }

  private:
    void apply(SetModel& set, bool made) const;
};

}  // namespace quillon
