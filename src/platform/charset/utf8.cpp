// The UTF-8 codec: one code point decoded from the front of a text, or encoded.
#include "platform/charset/utf8.h"

namespace quillon::utf8 {

namespace {

// True for a code point no UTF-8 text may carry: a surrogate or above U+10FFFF.
bool isOutsideUnicode(char32_t cp) {
    return cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
}

// The smallest code point each length may carry (index: length).
constexpr char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

// The length comes from the lead byte's pattern alone, so that a
// disallowed sequence is still measured whole.
Decoded decode(std::string_view text) {
    if (text.empty()) return {};
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) return {b0, 1, Form::valid};
    std::size_t n = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return {};
    }
    if (text.size() < n) return {};
    for (std::size_t i = 1; i < n; ++i) {
        if (!isContinuation(text[i])) return {};
        cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    const bool allowed = cp >= kShortest[n] && !isOutsideUnicode(cp);
    return {cp, n, allowed ? Form::valid : Form::disallowed};
}

bool isValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = decode(text.substr(i));
        if (!d.valid()) return false;
        i += d.length;
    }
    return true;
}

// Six bits a continuation byte, the rest in the lead byte.
bool encode(char32_t cp, std::string& out) {
    if (isOutsideUnicode(cp)) return false;
    auto put = [&out](char32_t b) { out.push_back(static_cast<char>(b)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
    return true;
}

}  // namespace quillon::utf8
