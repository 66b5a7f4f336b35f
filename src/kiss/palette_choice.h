// A cel's choice of palette file: the n of its "*n", counting the set's '%' lines from 0.
#pragma once

#include <cstdint>
#include <optional>

namespace quillon {

struct CelEntry;
class SetModel;

namespace palette_choice {

// The palette file after the cel's present one among the '%' lines, back to
// the first after the last; none when the set names fewer than two.
std::optional<std::uint16_t> next(const SetModel& set, const CelEntry& cel);

// The cel takes palette file n; its line carries "*n" from now on.
void choose(CelEntry& cel, std::uint16_t n);

// True when the status panel tells the cel's choice: the set names more than
// one palette file, or the cel's line carries a "*n".
bool shown(const SetModel& set, const CelEntry& cel);

}  // namespace palette_choice
}  // namespace quillon
