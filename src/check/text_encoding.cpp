// Which encoding a line of a CNF is written in, told from its bytes.
#include "check/text_encoding.h"

#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"

namespace quillon {

namespace {

// Every byte above 0x7F is a half-width katakana or a lead byte with its trail byte.
bool isWholeCp932(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80 || cp932::isHalfWidthKatakana(b)) continue;
        if (cp932::charLength(text, i) != 2) return false;
        ++i;
    }
    return true;
}

}  // namespace

LineEncoding lineEncoding(std::string_view line) {
    bool high = false;
    for (char c : line) high = high || static_cast<unsigned char>(c) > 0x7F;
    if (!high) return LineEncoding::ascii;
    if (utf8::isValid(line)) return LineEncoding::utf8;
    return isWholeCp932(line) ? LineEncoding::cp932 : LineEncoding::unknown;
}

EncodingTally tallyEncodings(const std::vector<std::string>& lines) {
    EncodingTally tally;
    for (const std::string& line : lines) {
        const LineEncoding e = lineEncoding(line);
        tally.utf8 += e == LineEncoding::utf8;
        tally.cp932 += e == LineEncoding::cp932;
    }
    return tally;
}

}  // namespace quillon
