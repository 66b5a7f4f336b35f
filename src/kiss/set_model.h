// The one KiSS set in memory: cel entries in two columns, positions, palette groups, header values.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/bounded_text.h"

namespace quillon {

// Bits of CelEntry::flags.
namespace CelFlag {
inline constexpr std::uint8_t deleted = 1;
inline constexpr std::uint8_t splitMember = 16;
}  // namespace CelFlag

// The set combination of a cel in all ten sets.
inline constexpr std::string_view allSets = "0 1 2 3 4 5 6 7 8 9 ";
// Object number of a cel that has none assigned yet.
inline constexpr std::uint16_t noObject = 128;

// One cel: one '#' line of a CNF.
struct CelEntry {
    BoundedText<12> name;
    std::uint16_t objectNo = noObject;
    std::uint16_t fixValue = 0;
    BoundedText<20> setFlags{allSets};
    BoundedText<60> comment;
    // The n of the cel line's "*n": the set's n-th '%' palette file
    // (paletteFiles[n]) colours this cel; 0 without one.
    std::uint16_t paletteFile = 0;
    // The line carried a "*n" (so that an explicit "*0" is written back too).
    bool paletteMarked = false;
    CelEntry* prev = nullptr;
    CelEntry* next = nullptr;
    std::uint8_t flags = 0;
    CelEntry* groupHead = nullptr;

    bool isDeleted() const { return (flags & CelFlag::deleted) != 0; }
    bool isSplitMember() const { return (flags & CelFlag::splitMember) != 0; }
};

// A doubly linked list of entries.
struct CelColumn {
    CelEntry* first = nullptr;
    CelEntry* last = nullptr;
    bool empty() const { return first == nullptr; }
};

// Initial positions: 128 objects x 10 sets, each "x,y" or "*".
class PositionTable {
  public:
    static constexpr int objects = 128;
    static constexpr int sets = 10;
    using Cell = BoundedText<7>;

    PositionTable() { reset(); }
    // Every cell "*".
    void reset();
    // Object o (0-127) in set s (0-9). Precondition: in range (see valid()).
    Cell& at(int o, int s) { return cells_[o * sets + s]; }
    const Cell& at(int o, int s) const { return cells_[o * sets + s]; }
    static bool valid(int o, int s) { return o >= 0 && o < objects && s >= 0 && s < sets; }

  private:
    std::array<Cell, objects * sets> cells_;
};

// The set. Owns every entry from its creation to releaseAll(); entries keep
// their addresses for the run.
class SetModel {
  public:
    SetModel() { reset(); }
    SetModel(const SetModel&) = delete;
    SetModel& operator=(const SetModel&) = delete;

    std::array<CelColumn, 2> columns;
    PositionTable positions;
    std::array<BoundedText<2>, 10> paletteGroups{};
    BoundedText<7> screenSize;
    BoundedText<lineBytes> kcfName;
    // Every '%' palette file name in file order; the first is kcfName's file.
    std::vector<std::string> paletteFiles;
    BoundedText<2> outerColor;
    BoundedText<79> cnfInputName;
    BoundedText<79> cnfOutputName;
    bool dataChanged = false;

    // The start-up state: every position "*", every palette group "0",
    // headers and names empty, both columns empty, dataChanged false.
    void reset();

    // A new entry with the start values, in no column.
    CelEntry* newCelEntry();
    // Links the entry after the column's last entry.
    void appendCel(int column, CelEntry* entry);
    // Makes member a split member of head's group with head's object number.
    static void joinSplitGroup(CelEntry* member, CelEntry* head);
    // Frees every entry; both columns become empty.
    void releaseAll();

    // Number of entries in a column (walks the list).
    int count(int column) const;
    // Number of entries the model owns.
    std::size_t entriesOwned() const { return store_.size(); }

  private:
    std::deque<CelEntry> store_;  // stable addresses
};

}  // namespace quillon
