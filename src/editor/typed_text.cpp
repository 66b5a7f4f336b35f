// How the editor reads what the user typed: decimal numbers into 16-bit fields, names in capitals.
#include "editor/typed_text.h"

#include <algorithm>

#include "platform/charset/ascii.h"
#include "platform/charset/text_limit.h"
#include "ui/typed_characters.h"

namespace quillon {

namespace {

constexpr std::int32_t kBound = 1'000'000;

}  // namespace

// Reads sign and digits after leading blanks; the value saturates at the bound.
std::optional<std::int32_t> parseDecimal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    std::int32_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kBound) value = kBound;
    }
    return negative ? -value : value;
}

// 0 for a text that is not a number; the number held within 0..65535.
std::uint16_t typedNumber(std::string_view text) {
    const std::optional<std::int32_t> n = parseDecimal(text);
    if (!n || *n < 0) return 0;
    if (*n > 65535) return 65535;
    return static_cast<std::uint16_t>(*n);
}

// Digits after leading blanks and an optional "+"; a minus sign gives 0, so
// does any other text. The value saturates at the top of 32 bits.
std::uint32_t typedWideNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && text[i] == '-') return 0;
    if (i < text.size() && text[i] == '+') ++i;
    if (i == text.size()) return 0;
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        value =
            std::min<std::uint64_t>(value * 10 + static_cast<std::uint64_t>(c - '0'), 0xFFFFFFFFu);
    }
    return static_cast<std::uint32_t>(value);
}

std::size_t roomInLine(std::size_t otherBytes) {
    return otherBytes >= kMaxTextBytes ? 0 : kMaxTextBytes - otherBytes;
}

std::string decimalText(unsigned value) {
    return std::to_string(value);
}

// Only the 26 ASCII small letters change; a double-byte character is taken
// whole, so that a second byte that looks like a small letter stays
// (capitalising it would name another character: 子 would become 参).
std::string upperCased(std::string_view text) {
    std::string s(text);
    for (std::size_t i = 0; i < s.size(); i += characterLength(s, i)) {
        s[i] = ascii::upper(s[i]);
    }
    return s;
}

}  // namespace quillon
