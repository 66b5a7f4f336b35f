// Conversion between the program's CP932 bytes and UTF-8 at the edges.
#pragma once

#include <string>
#include <string_view>
#include <span>
#include <vector>

namespace quillon::cp932 {

// UTF-8 to CP932; characters without a CP932 form are dropped. Invalid UTF-8
// bytes are dropped as well.
std::string fromUtf8(std::string_view utf8);

// UTF-8 to CP932; false when any character has no CP932 form or the input is
// not valid UTF-8 (out then holds what converted).
bool fromUtf8Exact(std::string_view utf8, std::string& out);

// CP932 to UTF-8; a byte or pair without a Unicode form becomes U+FFFD.
std::string toUtf8(std::string_view cp932);

// True for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
inline bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Converts a table of UTF-8 texts once; used to build the program's constant
// text tables (messages, labels, help pages) from readable source.
std::vector<std::string> convertTable(std::span<const std::string_view> utf8);

}  // namespace quillon::cp932
