// The colours of a KiSS set: 10 palette groups of 16 colours read from a KCF file.
#include "gfx/palette_bank.h"

#include <string>

#include "platform/dos_files.h"
#include "platform/graphics_port.h"

namespace quillon {

namespace {

constexpr std::size_t maxNameLength = 79;
constexpr std::size_t bankBytes = 320;  // 10 groups x 16 colours x 2 bytes

}  // namespace

// The KCF file is only read, and a read-only file can be read as it stands,
// so its attributes are left alone: it is read-only again afterwards because
// it never stopped being read-only.
int PaletteBank::load(std::string_view fileName) {
    const std::string_view name = fileName.substr(0, maxNameLength);
    if (name.empty()) return IoResult::fileNotFound;
    std::string bytes;
    const int opened = files_.readFile(name, bytes, PathScope::Local);
    if (opened != IoResult::ok) return opened;  // the bank stays as it was

    // Colour c of group g: byte A = red << 4 | blue, byte B = green. A file
    // that ends early still fills every colour: the bytes it does not reach
    // count as 0, so those colours are black, and the result says 100.
    auto byteAt = [&bytes](std::size_t i) -> std::uint8_t {
        return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
    };
    for (std::size_t i = 0; i < colors_.size(); ++i) {
        const std::uint8_t a = byteAt(2 * i);
        colors_[i].red = static_cast<std::uint8_t>(a >> 4);
        colors_[i].blue = static_cast<std::uint8_t>(a & 15);
        colors_[i].green = byteAt(2 * i + 1);
    }
    return bytes.size() < bankBytes ? IoResult::endOfFile : IoResult::ok;
}

void PaletteBank::apply(int group, int divisor) {
    if (divisor <= 0 || group < 0 || group > 9) return;  // a divisor of 0 changes nothing
    for (int k = 0; k < 16; ++k) {
        const Color& c = color(group, k);
        graphics_.setPaletteEntry(k, c.red / divisor, c.green / divisor, c.blue / divisor);
    }
}

}  // namespace quillon
