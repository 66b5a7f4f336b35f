// The answer to a yes-or-no question of the program: the key that answers it.
#pragma once

#include <cstdint>

namespace quillon {

// True when the key answers yes: Y or y, as every question reads its answer
// (the editor's, the start's, the cel scan's); any other key is no.
constexpr bool isYes(std::uint8_t key) {
    return key == 'Y' || key == 'y';
}

}  // namespace quillon
