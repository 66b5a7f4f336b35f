// The text dump of the screen, for key scripts and tests.
#include "platform/picture/screen_dump.h"

#include "platform/charset/ascii.h"
#include "platform/charset/cp932.h"
#include "platform/machine/text_screen.h"

namespace quillon {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// One row as it shows: each character converted on its own, so that a lone
// lead byte in a single cell stays one column wide.
std::string textRow(const TextScreen& screen, int y, cp932::Decoder& decoder) {
    std::string row;
    for (int x = 1; x <= TextScreen::columns; ++x) {
        const TextCell& c = screen.cell(x, y);
        if (c.half == TextCell::Half::lead && x < TextScreen::columns) {
            const char pair[2] = {static_cast<char>(c.byte),
                                  static_cast<char>(screen.cell(x + 1, y).byte)};
            std::string ch;
            if (!decoder.convert(std::string_view(pair, 2), ch))
                ch = std::string(kReplacement) + std::string(kReplacement);
            row += ch;
            ++x;
        } else if (c.half != TextCell::Half::single || c.byte < 0x20 || c.byte == 0x7F) {
            // A control byte, or half of a character without its partner.
            row += kReplacement;
        } else if (c.byte < 0x80) {
            row.push_back(static_cast<char>(c.byte));
        } else {
            const char one = static_cast<char>(c.byte);
            std::string ch;
            if (cp932::isLeadByte(c.byte) || !decoder.convert(std::string_view(&one, 1), ch)) {
                ch = kReplacement;
            }
            row += ch;
        }
    }
    const std::size_t end = row.find_last_not_of(' ');
    row.erase(end == std::string::npos ? 0 : end + 1);
    return row;
}

// One row of attribute letters: "a" + colour, upper-case when reversed.
std::string attributeRow(const TextScreen& screen, int y) {
    std::string row;
    for (int x = 1; x <= TextScreen::columns; ++x) {
        const TextCell& c = screen.cell(x, y);
        char letter = static_cast<char>('a' + (c.color & 15));
        if (c.reverse) letter = ascii::upper(letter);
        row.push_back(letter);
    }
    return row;
}

}  // namespace

// The whole dump, each line ended by "\n".
std::string screenDumpText(const TextScreen& screen) {
    cp932::Decoder decoder;
    std::string out;
    for (int y = 1; y <= TextScreen::rows; ++y) {
        out += textRow(screen, y, decoder);
        out += '\n';
    }
    out += "--\n";
    for (int y = 1; y <= TextScreen::rows; ++y) {
        out += attributeRow(screen, y);
        out += '\n';
    }
    out += std::to_string(screen.cursorColumn());
    out += ' ';
    out += std::to_string(screen.cursorRow());
    out += screen.cursorShown() ? " shown\n" : " hidden\n";
    return out;
}

}  // namespace quillon
