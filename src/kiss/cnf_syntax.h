// The byte classes and number runs of the CNF grammar, shared by the line parsers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillon::cnf_syntax {

// The bytes 0-9.
inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// A blank or a TAB.
inline bool isBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}
// A byte of a position token: a digit, ',' or '*'.
inline bool isPositionByte(char c) {
    return isDigit(c) || c == ',' || c == '*';
}

// Length of the run of digits that starts at `from` (0 when none or past the end).
inline std::size_t digitRun(std::string_view s, std::size_t from) {
    std::size_t i = from;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i > from ? i - from : 0;
}

// Largest value of a 16-bit field of the set model.
inline constexpr std::uint16_t maxNumber = 65535;

// The decimal value of a run of digits. A value above 65535 does not fit the
// 16-bit fields of a cel and is stored as 65535 (saturated): the cel keeps a
// number no smaller than the one written, and no other value changes.
inline std::uint16_t decimalValue(std::string_view digits) {
    std::uint32_t v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<std::uint32_t>(c - '0');
        if (v > maxNumber) return maxNumber;
    }
    return static_cast<std::uint16_t>(v);
}

}  // namespace quillon::cnf_syntax
