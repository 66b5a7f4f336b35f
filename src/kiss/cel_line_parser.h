// The '#' line: object number, fix value, cel name, set list and comment of one cel.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "kiss/kiss_messages.h"
#include "kiss/set_model.h"

namespace quillon::cel_line {

// What one '#' line gives: the cel (in no column, linked to nothing), or
// none when the line is ignored; and the messages the line earns, in the
// order they are shown (see followsLineNumber for the line number).
struct Result {
    std::optional<CelEntry> cel;
    std::vector<KissMsg> messages;
    // Where the cel's name stands in the line (a length of 0: no name).
    std::size_t nameOffset = 0;
    std::size_t nameLength = 0;

    // The line gives no cel: the reader keeps it as it stands.
    bool ignored() const { return !cel.has_value(); }
};

// Reads a '#' line (first byte '#'); the result depends on the line alone.
Result parse(std::string_view line);

}  // namespace quillon::cel_line
