// The UTF-8 codec: one code point decoded from the front of a text, or encoded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon::utf8 {

// What the bytes at the front of a text are.
enum class Form {
    valid,       // a character in its shortest form
    disallowed,  // well formed, but overlong, a surrogate or above U+10FFFF
    malformed,   // a stray continuation byte, a lead byte 0xF8-0xFF, a missing continuation byte
};

// One decoded sequence: its code point (U+FFFD when malformed) and its length
// in bytes (1 when malformed: the lead byte alone is passed over).
struct Decoded {
    char32_t codePoint = U'\uFFFD';
    std::size_t length = 1;
    Form form = Form::malformed;

    bool valid() const { return form == Form::valid; }
};

// True for a byte that continues a sequence (10xxxxxx).
inline bool isContinuation(char b) {
    return (static_cast<unsigned char>(b) & 0xC0) == 0x80;
}

// Decodes the sequence at the front of `text` (an empty text is malformed).
// The lead byte gives the length (110xxxxx two bytes, 1110xxxx three,
// 11110xxx four) and each continuation byte six bits of the code point.
Decoded decode(std::string_view text);

// True when the whole text is valid UTF-8 (no overlong forms, no surrogates).
bool isValid(std::string_view text);

// Appends the UTF-8 form of a code point to `out`; false, and nothing
// appended, for a surrogate or a value above U+10FFFF.
bool encode(char32_t codePoint, std::string& out);

}  // namespace quillon::utf8
