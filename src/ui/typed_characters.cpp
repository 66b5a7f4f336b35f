// The characters of typed text: the editor's lead-byte rule, boundaries and the cut.
#include "ui/typed_characters.h"

#include "platform/charset/cp932.h"

namespace quillon {

bool isEditorLeadByte(std::uint8_t b) {
    return (b >= 0x80 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF);
}

// A lead byte at the end, or before a byte that cannot be second, stands alone.
std::size_t characterLength(std::string_view text, std::size_t i) {
    if (i + 1 < text.size() && isEditorLeadByte(static_cast<std::uint8_t>(text[i])) &&
        cp932::isTrailByte(static_cast<std::uint8_t>(text[i + 1]))) {
        return 2;
    }
    return 1;
}

// Only a walk from the start tells a second byte from a first one.
std::size_t characterStart(std::string_view text, std::size_t i) {
    if (i >= text.size()) return text.size();
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = start + characterLength(text, start);
        if (next > i) return start;
        start = next;
    }
}

// A character that would reach past maxLen is left out whole.
std::string_view cutToWholeCharacters(std::string_view text, std::size_t maxLen) {
    if (text.size() <= maxLen) return text;
    return text.substr(0, characterStart(text, maxLen));
}

}  // namespace quillon
