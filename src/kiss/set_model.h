// The one KiSS set in memory: cel entries in two columns, positions, palette groups, header values.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/bounded_text.h"
#include "kiss/cnf_encoding.h"
#include "kiss/set_header.h"
#include "platform/dos/dos_name.h"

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

// Lines of a CNF that the model does not read (comments, FKiSS lines, lines
// of unknown kinds), kept as they stood and written back in their place.
using KeptLines = std::vector<std::string>;

// One cel: one '#' line of a CNF. Name and comment are held whole; the
// screen shows what fits its field.
struct CelEntry {
    BoundedText<lineBytes> name;
    std::uint16_t objectNo = noObject;
    std::uint32_t fixValue = 0;
    BoundedText<20> setFlags{allSets};
    BoundedText<lineBytes> comment;
    // The n of the cel line's "*n": the set's n-th '%' palette file
    // (paletteFiles[n]) colours this cel; 0 without one.
    std::uint16_t paletteFile = 0;
    // The line carried a "*n" (so that an explicit "*0" is written back too).
    bool paletteMarked = false;
    // The other tokens between the name and the set list, in their order,
    // joined by one blank.
    std::string otherTokens;
    // The tokens of the set list that are no set digit 0-9 (a set number
    // such as 12 that the ten sets of the model do not hold), joined by one blank.
    std::string otherSetTokens;
    // The kept lines directly above the cel's line: they travel with the cel.
    KeptLines linesAbove;
    CelEntry* prev = nullptr;
    CelEntry* next = nullptr;
    std::uint8_t flags = 0;
    CelEntry* groupHead = nullptr;

    bool isDeleted() const { return (flags & CelFlag::deleted) != 0; }
    bool isSplitMember() const { return (flags & CelFlag::splitMember) != 0; }
    // True when the set flags hold the digit of set s (0-9) at its place.
    bool inSet(int s) const {
        const auto i = static_cast<std::size_t>(2 * s);
        return s >= 0 && s <= 9 && i < setFlags.size() && setFlags[i] == '0' + s;
    }
};

// A doubly linked list of entries.
struct CelColumn {
    CelEntry* first = nullptr;
    CelEntry* last = nullptr;
    bool empty() const { return first == nullptr; }
};

// Initial positions: objects x 10 sets, each "x,y" (either number may carry
// a minus sign) or "*", or a token of those bytes that is neither (",,",
// "286,"), held as the file wrote it and written back so: the positions after
// it keep their objects. Editing such a position shows the token; a typed
// position replaces it, anything else leaves it as it stands. The table has rows for at least the
// 128 objects of the old sets and grows to every object a set line gives or a position is stored
// for; the writer writes all its rows.
class PositionTable {
  public:
    static constexpr int objects = 128;  // rows every table has
    static constexpr int sets = 10;
    using Cell = BoundedText<lineBytes>;

    PositionTable() { reset(); }
    // 128 rows, every cell "*".
    void reset();
    // Object o in set s (see valid()); a row beyond the table is added with
    // every row before it, each cell "*".
    Cell& at(int o, int s);
    // Object o in set s; "*" for a row beyond the table.
    const Cell& at(int o, int s) const;
    // Any object number a cel can carry, and a set 0-9.
    static bool valid(int o, int s) { return o >= 0 && o <= 65535 && s >= 0 && s < sets; }
    // Rows of the table (at least 128).
    int rows() const { return static_cast<int>(cells_.size() / sets); }

  private:
    std::vector<Cell> cells_;
};

// The set. Owns every entry from its creation to releaseAll(); entries keep
// their addresses for the run. Its header values are its SetHeader part,
// named as the set's own (set.screenSize, set.kcfName, ...).
class SetModel : public SetHeader {
  public:
    SetModel() { reset(); }
    SetModel(const SetModel&) = delete;
    SetModel& operator=(const SetModel&) = delete;

    std::array<CelColumn, 2> columns;
    PositionTable positions;
    // Kept lines before the header lines, above each set's record (in front
    // of set 0's: those after the last cel line), and after the records.
    KeptLines headLines;
    std::array<KeptLines, 10> linesAboveSet;
    KeptLines trailingLines;
    // The character set of the CNF that was read, which the writer keeps.
    CnfEncoding encoding;
    BoundedText<dos_name::kMaxPathBytes> cnfInputName;
    BoundedText<dos_name::kMaxPathBytes> cnfOutputName;
    // A save writes the set only when this allows it. The editor allows it
    // from its start, so that every save writes the file, a set unchanged
    // since the last save too; before the editor nothing is written, but by
    // a step that allows it for one save. Whether the set has changed is
    // changedSinceSave's to say (kiss/saved_text).
    bool saveAllowed = false;
    // The CNF text of the set at the last markSaved (kiss/saved_text).
    std::string savedText;

    // The header as it stands, and to be given another.
    const SetHeader& header() const { return *this; }
    SetHeader& header() { return *this; }

    // The start-up state: every position "*", every palette group "0",
    // headers and names empty (every header line written), both columns
    // empty, saving not allowed, nothing counted as saved.
    void reset();

    // A new entry with the start values, in no column.
    CelEntry* newCelEntry();
    // Links the entry after the column's last entry.
    void appendCel(int column, CelEntry* entry);
    // Makes member a split member of head's group with head's object number.
    static void joinSplitGroup(CelEntry* member, CelEntry* head);
    // Frees every entry; both columns become empty.
    void releaseAll();

    // An empty screen size becomes the default size, the one a save writes
    // for it.
    void fillScreenSize() {
        if (screenSize.empty()) screenSize = defaultScreenSize;
    }

    // The palette file that colours a cel: the n-th '%' file for its "*n",
    // the KCF file for "*0" or for an n beyond the '%' lines.
    std::string_view paletteFileOf(const CelEntry& cel) const {
        const std::size_t n = cel.paletteFile;
        if (n > 0 && n < paletteFiles.size()) return paletteFiles[n];
        return kcfName;
    }

    // True when a cel of the object in the left column (the set a save
    // writes) has a fix value above 0.
    bool objectIsFixed(int object) const;

    // Number of entries in a column (walks the list).
    int count(int column) const;
    // Number of kept lines of the set, the left column's included.
    std::size_t keptLineCount() const;
    // Number of entries the model owns.
    std::size_t entriesOwned() const { return store_.size(); }

  private:
    std::deque<CelEntry> store_;  // stable addresses
};

}  // namespace quillon
