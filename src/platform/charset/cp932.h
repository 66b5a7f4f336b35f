// Conversion between the program's CP932 bytes and UTF-8 at the edges.
#pragma once

#include <span>
#include <string>
#include <string_view>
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
inline bool isLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// True for a half-width katakana byte (0xA1-0xDF): one byte, one character.
inline bool isHalfWidthKatakana(unsigned char b) {
    return b >= 0xA1 && b <= 0xDF;
}

// The number of lead bytes.
inline constexpr int kLeadByteCount = 60;

// The place of a lead byte among the lead bytes in byte order, 0 to
// kLeadByteCount - 1 (0-30 for 0x81-0x9F, 31-59 for 0xE0-0xFC); -1 for
// any other byte.
inline int leadIndex(unsigned char b) {
    if (!isLeadByte(b)) return -1;
    return b <= 0x9F ? b - 0x81 : b - 0xE0 + (0x9F - 0x81 + 1);
}

// True for a byte that can follow a lead byte (0x40-0x7E, 0x80-0xFC).
inline bool isTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// Length in bytes of the CP932 character starting at `pos` (1 or 2; a lead
// byte without a trail byte after it counts as 1).
inline std::size_t charLength(std::string_view text, std::size_t pos) {
    const auto b = static_cast<unsigned char>(text[pos]);
    if (isLeadByte(b) && pos + 1 < text.size() &&
        isTrailByte(static_cast<unsigned char>(text[pos + 1]))) {
        return 2;
    }
    return 1;
}

// Converts a table of UTF-8 texts once; used to build the program's constant
// text tables (messages, labels, help pages) from readable source.
std::vector<std::string> convertTable(std::span<const std::string_view> utf8);

// A UTF-8 to CP932 converter held open for many conversions (one iconv
// descriptor, closed with the object). Not shared between threads.
class Encoder {
  public:
    Encoder();
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Appends the CP932 form of `utf8` to `out`; false when anything was
    // dropped (no CP932 form, or invalid UTF-8).
    bool convert(std::string_view utf8, std::string& out);

  private:
    void* cd_;
};

// A CP932 to UTF-8 converter held open for many conversions.
class Decoder {
  public:
    Decoder();
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    // Appends the UTF-8 form of `cp932` to `out`; a byte or pair without a
    // Unicode form becomes U+FFFD. False when any did.
    bool convert(std::string_view cp932, std::string& out);

  private:
    void* cd_;
};

}  // namespace quillon::cp932
