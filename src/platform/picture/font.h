// The text screen's glyphs: a Unifont .hex font keyed by Unicode, looked up by CP932 cell bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillon {

// One glyph: 16 rows of 8 or 16 pixels. Bit 15 of a row is its leftmost pixel.
struct Glyph {
    std::uint8_t width = 8;  // 8 or 16
    std::array<std::uint16_t, 16> rows{};
};

// A bitmap font in the .hex format ("XXXX:" code point, then 32 or 64 hex
// digits for an 8 x 16 or 16 x 16 glyph). Loading also builds the tables
// from the text screen's CP932 bytes to glyphs, so composing a frame never
// converts text.
class Font {
  public:
    Font() { single_.fill(-1); }

    // Reads the font file; false (and error() says why) when it cannot be
    // read or holds no glyph. A failed load leaves the font empty.
    bool load(const std::string& path);
    // Parses .hex text; false when it holds no glyph.
    bool loadFromText(std::string_view hexText);

    bool empty() const { return glyphs_.empty(); }
    const std::string& error() const { return error_; }

    // The glyph of a Unicode code point; nullptr when the font has none.
    const Glyph* glyph(char32_t codePoint) const;
    // The glyph a single-byte cell shows (ASCII, half-width katakana
    // 0xA1-0xDF); nullptr for bytes with no picture (controls, lead bytes).
    const Glyph* singleByte(std::uint8_t b) const;
    // The glyph of a double-byte character; nullptr when the pair has no
    // Unicode form or the font has no glyph for it.
    const Glyph* doubleByte(std::uint8_t lead, std::uint8_t trail) const;

    // How the frame draws text with this font: with backing (the default) a
    // light text cell over graphics of nearly its own colour keeps a black
    // outline round its glyph; without (--plain-text) text is drawn as the
    // PC-98 drew it, glyph pixels only.
    void setTextBacking(bool on) { textBacking_ = on; }
    bool textBacking() const { return textBacking_; }

  private:
    void buildCellTables();

    std::vector<Glyph> glyphs_;
    std::unordered_map<char32_t, std::int32_t> byCodePoint_;
    std::array<std::int32_t, 256> single_{};
    std::vector<std::int32_t> double_;  // cp932::leadIndex x 256 + trail -> glyph index, -1 none
    std::string error_;
    bool textBacking_ = true;
};

}  // namespace quillon
