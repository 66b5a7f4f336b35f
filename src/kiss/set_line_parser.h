// The '$' line and its continuation lines: a set's palette group and its position list.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillon::set_line {

// What one '$' line or continuation line gives, as views into the line: the
// palette group (a '$' line's only) and the position tokens of the objects
// from the first one given on, in order (see cnf_syntax::isPositionToken). A set line earns no
// message.
struct Result {
    std::optional<std::string_view> group;
    std::vector<std::string_view> positions;
};

// Reads a '$' line from start position 2, or a continuation line from 1;
// `firstObject` is the object the first position belongs to (positions stop
// at the last object a cel can name). The result depends on these alone.
Result parse(std::string_view line, int start, std::uint32_t firstObject);

}  // namespace quillon::set_line
