// The answer to a question of the program: the key that answers it, and the one test of a yes.
#pragma once

#include <cstdint>
#include <optional>

namespace quillon {

// What a question waiting for one key gets back: the first byte of the key
// (0 for a special key, the first byte of a double-byte character), or none
// once the run has ended. A caller cannot take the answer for a key without
// first asking whether there is one.
using Answer = std::optional<std::uint8_t>;

// True when the answer is yes: Y or y, as every question reads its answer
// (the editor's, the start's, the cel scan's); any other key is no, and so
// is no answer.
constexpr bool isYes(Answer answer) {
    return answer == 'Y' || answer == 'y';
}

}  // namespace quillon
