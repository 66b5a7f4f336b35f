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

// An optionally signed integer: an optional '-' and one or more digits.
inline bool isSignedInteger(std::string_view s) {
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// A position: "*", or two optionally signed integers joined by a comma ("12,35", "-40,7").
inline bool isPosition(std::string_view s) {
    if (s == "*") return true;
    const std::size_t comma = s.find(',');
    return comma != std::string_view::npos && isSignedInteger(s.substr(0, comma)) &&
           isSignedInteger(s.substr(comma + 1));
}

// A token of a position list: a position, or a token of the same bytes (digits,
// ',', '*' and '-') that is none, such as ",," or "286," (a negative y an old
// writer cut). Such a token stands for its object's position as it is written:
// it is kept and written back as it stands, and the positions after it follow.
inline bool isPositionToken(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789,*-") == std::string_view::npos;
}

// Length of the run of digits that starts at `from` (0 when none or past the end).
inline std::size_t digitRun(std::string_view s, std::size_t from) {
    std::size_t i = from;
    while (i < s.size() && isDigit(s[i])) ++i;
    return i > from ? i - from : 0;
}

// Largest value of a 16-bit field of the set model.
inline constexpr std::uint16_t maxNumber = 65535;

// The decimal value of a run of digits, held at `limit` (saturated) when
// larger: the field keeps a number no smaller than the one written, and no
// other value changes.
inline std::uint32_t decimalValue(std::string_view digits, std::uint32_t limit) {
    std::uint64_t v = 0;
    for (char c : digits) {
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (v > limit) return limit;
    }
    return static_cast<std::uint32_t>(v);
}

// The decimal value of a run of digits for a 16-bit field (object number,
// palette file): a value above 65535 is stored as 65535.
inline std::uint16_t decimalValue(std::string_view digits) {
    return static_cast<std::uint16_t>(decimalValue(digits, maxNumber));
}

}  // namespace quillon::cnf_syntax
