// Any text as a Unifont .hex font: what the reader keeps writes back as .hex lines that read back
// to the same glyphs, and a frame drawn with the font stays inside its picture.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "platform/machine/graphics_port.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/font.h"
#include "platform/picture/frame.h"

namespace {

using quillon::Glyph;

// Longer fonts only repeat what shorter ones reach (the real one is 2 MB, read the same way).
constexpr std::size_t kMaxBytes = 65536;

// The code point a line names before its colon (one to six hex digits); false for none.
bool namedCodePoint(std::string_view line, char32_t& cp) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 6) return false;
    cp = 0;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = line[i];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                             : -1;
        if (d < 0) return false;
        cp = cp * 16 + static_cast<char32_t>(d);
    }
    return true;
}

// The .hex line of a glyph.
std::string hexLine(char32_t cp, const Glyph& g) {
    char head[16];
    std::snprintf(head, sizeof head, "%04X:", static_cast<unsigned>(cp));
    std::string line = head;
    for (std::uint16_t row : g.rows) {
        char digits[8];
        if (g.width == 8) {
            std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(row >> 8));
        } else {
            std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(row));
        }
        line += digits;
    }
    return line + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMaxBytes) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    quillon::Font font;
    if (font.loadFromText(text) == font.empty()) __builtin_trap();

    // Every glyph a line named, written back and read again, is the same glyph.
    std::map<char32_t, Glyph> kept;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        char32_t cp = 0;
        if (namedCodePoint(text.substr(pos, end - pos), cp)) {
            if (const Glyph* g = font.glyph(cp)) {
                if (g->width != 8 && g->width != 16) __builtin_trap();
                if (g->width == 8) {
                    for (std::uint16_t row : g->rows) {
                        if ((row & 0xFF) != 0) __builtin_trap();  // 8 pixels, left-aligned
                    }
                }
                kept[cp] = *g;
            }
        }
        pos = end + 1;
    }
    std::string written;
    for (const auto& [cp, g] : kept) written += hexLine(cp, g);
    quillon::Font again;
    if (again.loadFromText(written) == kept.empty()) __builtin_trap();
    for (const auto& [cp, g] : kept) {
        const Glyph* back = again.glyph(cp);
        if (back == nullptr || back->width != g.width || back->rows != g.rows) __builtin_trap();
    }

    // A frame drawn with the font: the input's bytes as text, every other row reversed.
    quillon::TextScreen screen;
    for (std::size_t i = 0; i < size && i < 2000; ++i) {
        screen.setReverse((i / 80) % 2 == 1);
        screen.write(static_cast<char>(data[i]));
    }
    quillon::GraphicsPort graphics;
    graphics.open();
    quillon::Frame frame;
    quillon::composeFrame(screen, graphics, font, frame);
    if (frame.rgb.size() !=
        static_cast<std::size_t>(quillon::Frame::width) * quillon::Frame::height * 3) {
        __builtin_trap();
    }
    return 0;
}
