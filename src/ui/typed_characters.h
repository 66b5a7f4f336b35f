// The characters of typed text: the editor's lead-byte rule, boundaries and the cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillon {

// The editor's lead-byte rule, the one the PC-98 line editor has always used:
// 0x80-0x9F and 0xE0-0xEF begin a double-byte character (0xF0-0xFC do not).
bool isEditorLeadByte(std::uint8_t b);

// Length (1 or 2) of the character that starts at byte index i (0-based) of
// text: 2 for an editor lead byte with a CP932 trail byte after it, else 1.
std::size_t characterLength(std::string_view text, std::size_t i);

// Start (0-based) of the character that holds byte index i, found by walking
// from the start of the text; text.size() for an index at or past the end.
std::size_t characterStart(std::string_view text, std::size_t i);

// The cut rule: the longest front of the text of at most maxLen bytes that
// ends between two characters, so that no double-byte character is split.
std::string_view cutToWholeCharacters(std::string_view text, std::size_t maxLen);

}  // namespace quillon
