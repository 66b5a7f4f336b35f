// The text screen's glyphs: a Unifont .hex font keyed by Unicode, looked up by CP932 cell bytes.
#include "platform/picture/font.h"

#include <fstream>
#include <string>

#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"

namespace quillon {

namespace {

// The value of one hex digit, or -1.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Parses "XXXX:bitmap" into a code point and a glyph; false for a line that is not one.
bool parseLine(std::string_view line, char32_t& codePoint, Glyph& glyph) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 6) return false;
    char32_t cp = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        const int d = hexDigit(line[i]);
        if (d < 0) return false;
        cp = cp * 16 + static_cast<char32_t>(d);
    }
    std::string_view bits = line.substr(colon + 1);
    while (!bits.empty() && (bits.back() == '\r' || bits.back() == ' ')) bits.remove_suffix(1);
    if (bits.size() != 32 && bits.size() != 64) return false;
    const std::size_t digitsPerRow = bits.size() / 16;  // 2 or 4
    glyph.width = static_cast<std::uint8_t>(digitsPerRow * 4);
    for (std::size_t row = 0; row < 16; ++row) {
        unsigned value = 0;
        for (std::size_t k = 0; k < digitsPerRow; ++k) {
            const int d = hexDigit(bits[row * digitsPerRow + k]);
            if (d < 0) return false;
            value = value * 16 + static_cast<unsigned>(d);
        }
        // Left-align an 8-pixel row so bit 15 is always the leftmost pixel.
        if (digitsPerRow == 2) value <<= 8;
        glyph.rows[row] = static_cast<std::uint16_t>(value);
    }
    codePoint = cp;
    return true;
}

// The one code point a UTF-8 text holds; 0 when it holds none, several, or U+FFFD.
char32_t soleCodePoint(std::string_view utf8) {
    if (utf8.empty()) return 0;
    // Overlong and surrogate forms count: the text comes from the CP932 decoder.
    const utf8::Decoded d = utf8::decode(utf8);
    if (d.form == utf8::Form::malformed || d.length != utf8.size()) return 0;
    return d.codePoint == 0xFFFD ? 0 : d.codePoint;
}

// The longest font file read: every plane of Unifont takes a few MiB.
constexpr std::size_t kMaxFontBytes = std::size_t{64} << 20;

}  // namespace

bool Font::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        glyphs_.clear();
        byCodePoint_.clear();
        buildCellTables();
        error_ = "cannot read the font file " + path;
        return false;
    }
    // The read is bounded, so that a device such as /dev/zero cannot fill memory.
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFontBytes) {
            glyphs_.clear();
            byCodePoint_.clear();
            buildCellTables();
            error_ = "the font file " + path + " is larger than a font can be";
            return false;
        }
    }
    if (!loadFromText(text)) {
        error_ = "no glyphs in the font file " + path;
        return false;
    }
    return true;
}

bool Font::loadFromText(std::string_view hexText) {
    glyphs_.clear();
    byCodePoint_.clear();
    error_.clear();
    std::size_t pos = 0;
    while (pos < hexText.size()) {
        std::size_t end = hexText.find('\n', pos);
        if (end == std::string_view::npos) end = hexText.size();
        char32_t cp = 0;
        Glyph g;
        if (parseLine(hexText.substr(pos, end - pos), cp, g)) {
            auto [it, fresh] =
                byCodePoint_.try_emplace(cp, static_cast<std::int32_t>(glyphs_.size()));
            if (fresh) {
                glyphs_.push_back(g);
            } else {
                glyphs_[static_cast<std::size_t>(it->second)] = g;  // a later line wins
            }
        }
        pos = end + 1;
    }
    buildCellTables();
    if (glyphs_.empty()) {
        error_ = "no glyphs in the font";
        return false;
    }
    return true;
}

// Maps every single byte and every double-byte pair of CP932 to its glyph once.
void Font::buildCellTables() {
    single_.fill(-1);
    double_.assign(static_cast<std::size_t>(cp932::kLeadByteCount) * 256, -1);
    if (glyphs_.empty()) return;
    auto indexOf = [this](char32_t cp) -> std::int32_t {
        if (cp == 0) return -1;
        auto it = byCodePoint_.find(cp);
        return it == byCodePoint_.end() ? -1 : it->second;
    };
    // One converter for the 11,000 conversions (opening one for each was most of a load's time).
    cp932::Decoder decoder;
    auto toUtf8 = [&decoder](std::string_view bytes) {
        std::string utf8;
        decoder.convert(bytes, utf8);
        return utf8;
    };
    for (int b = 0x20; b <= 0xDF; ++b) {
        // Printable ASCII and half-width katakana; not DEL, lead bytes, 80h or A0h.
        if (b >= 0x7F && !cp932::isHalfWidthKatakana(static_cast<std::uint8_t>(b))) continue;
        const char c = static_cast<char>(b);
        single_[static_cast<std::size_t>(b)] =
            indexOf(soleCodePoint(toUtf8(std::string_view(&c, 1))));
    }
    for (int lead = 0; lead < 256; ++lead) {
        const int slot = cp932::leadIndex(static_cast<std::uint8_t>(lead));
        if (slot < 0) continue;
        for (int trail = 0; trail < 256; ++trail) {
            if (!cp932::isTrailByte(static_cast<std::uint8_t>(trail))) continue;
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            double_[static_cast<std::size_t>(slot * 256 + trail)] =
                indexOf(soleCodePoint(toUtf8(std::string_view(pair, 2))));
        }
    }
}

const Glyph* Font::glyph(char32_t codePoint) const {
    auto it = byCodePoint_.find(codePoint);
    return it == byCodePoint_.end() ? nullptr : &glyphs_[static_cast<std::size_t>(it->second)];
}

const Glyph* Font::singleByte(std::uint8_t b) const {
    const std::int32_t i = single_[b];
    return i < 0 ? nullptr : &glyphs_[static_cast<std::size_t>(i)];
}

const Glyph* Font::doubleByte(std::uint8_t lead, std::uint8_t trail) const {
    const int slot = cp932::leadIndex(lead);
    if (slot < 0 || double_.empty()) return nullptr;
    const std::int32_t i = double_[static_cast<std::size_t>(slot * 256 + trail)];
    return i < 0 ? nullptr : &glyphs_[static_cast<std::size_t>(i)];
}

}  // namespace quillon
