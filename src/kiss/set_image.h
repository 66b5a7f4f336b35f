// What an edit may change in the set, taken before it runs, and the change found by comparing
// after.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kiss/set_change.h"
#include "kiss/set_model.h"

namespace quillon {

// The parts of the set an image holds; an edit names those it may change.
namespace SetPart {
inline constexpr unsigned oneCel = 1;      // the fields of one cel
inline constexpr unsigned allCels = 2;     // the fields of every cel of both columns
inline constexpr unsigned positions = 4;   // the position table
inline constexpr unsigned header = 8;      // the header values
inline constexpr unsigned keptLines = 16;  // the kept lines outside the cels
inline constexpr unsigned order = 32;      // the order of both columns
inline constexpr unsigned everything = allCels | positions | header | keptLines | order;
}  // namespace SetPart

// A copy of the named parts as they stood. It lives only while the edit
// runs; what is kept afterwards is the change, which holds only what differs.
class SetImage {
  public:
    // The parts of the set; `cel` is the one cel of SetPart::oneCel (none: no cel).
    SetImage(const SetModel& set, unsigned parts, CelEntry* cel);

    // What differs between the image and the set as it stands now.
    SetChange changeSince(const SetModel& set) const;

  private:
    // One cel's fields.
    struct CelImage {
        CelEntry* cel;
        CelNumbers numbers;
        std::array<std::string, static_cast<std::size_t>(CelText::count)> texts;
        KeptLines linesAbove;
    };
    static CelImage imageOf(CelEntry* cel);
    // Adds to the change what differs in the cel.
    static void compareCel(const CelImage& image, SetChange& change);
    // Adds to the change what differs in the positions.
    void comparePositions(const SetModel& set, SetChange& change) const;

    unsigned parts_;
    std::vector<CelImage> cels_;
    std::optional<PositionTable> positions_;
    SetHeader header_;
    std::array<KeptLines, keptLists> kept_;
    std::array<std::vector<CelEntry*>, 2> order_;
};

}  // namespace quillon
