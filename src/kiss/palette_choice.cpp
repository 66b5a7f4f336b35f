// A cel's choice of palette file: the n of its "*n", counting the set's '%' lines from 0.
#include "kiss/palette_choice.h"

#include "kiss/set_model.h"

namespace quillon::palette_choice {

// A choice beyond the '%' lines (one the file gave) goes on as the first.
std::optional<std::uint16_t> next(const SetModel& set, const CelEntry& cel) {
    const std::size_t files = set.paletteFiles.size();
    if (files < 2) return std::nullopt;
    const std::size_t n = cel.paletteFile + 1u < files ? cel.paletteFile + 1u : 0;
    return static_cast<std::uint16_t>(n);
}

void choose(CelEntry& cel, std::uint16_t n) {
    cel.paletteFile = n;
    cel.paletteMarked = true;
}

bool shown(const SetModel& set, const CelEntry& cel) {
    return cel.paletteMarked || cel.paletteFile != 0 || set.paletteFiles.size() > 1;
}

}  // namespace quillon::palette_choice
