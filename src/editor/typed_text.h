// How the editor reads what the user typed: decimal numbers into 16-bit fields, names in capitals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

// A decimal integer: leading blanks skipped, an optional sign, at least one
// digit and nothing after the digits. Values beyond ±1,000,000 are held at
// that bound (they stay out of every 16-bit range). None for anything else.
std::optional<std::int32_t> parseDecimal(std::string_view text);

// The number a 16-bit field takes from typed text: a text that is not a
// number gives 0; a number above 65535 is held at 65535 and a negative one
// at 0, so a typed value never reaches beyond its field.
std::uint16_t typedNumber(std::string_view text);

// The number a 32-bit field takes from typed text (a fix value of today's
// sets): as typedNumber, held within 0..4294967295.
std::uint32_t typedWideNumber(std::string_view text);

// The bytes a typed value may take in a CNF line whose other bytes number
// `otherBytes`: a CNF line holds 255 bytes (the old readers cut it there).
std::size_t roomInLine(std::size_t otherBytes);

// The unsigned decimal text offered when a 16-bit field is edited.
std::string decimalText(unsigned value);

// Every ASCII "a" to "z" becomes its capital; every other byte stays, the
// second byte of a double-byte character included.
std::string upperCased(std::string_view text);

}  // namespace quillon
