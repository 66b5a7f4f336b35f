// The colours of a KiSS set: its palette files, read once each, and the colours on the screen.
#include "gfx/palette_bank.h"

#include <algorithm>

#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

constexpr int groups = 10;

// A name as the cache knows it: ASCII letters in capitals, as DOS matches
// names; the trail bytes of double-byte characters stay as they are, since
// two names that differ in one are two files.
std::string keyOf(std::string_view name) {
    return dos_name::folded(name.substr(0, dos_name::kMaxPathBytes));
}

// An 8-bit level as the nearest of the 16-colour palette's 4-bit levels.
int fourBitLevel(int level) {
    return (level + 8) / 17;
}

}  // namespace

// The palette file is only read, and a read-only file can be read as it
// stands, so its attributes are left alone: it is read-only again afterwards
// because it never stopped being read-only.
int PaletteBank::load(std::string_view fileName) {
    const std::string_view name = fileName.substr(0, dos_name::kMaxPathBytes);
    if (name.empty()) return IoResult::fileNotFound;
    KcfPalettes palettes;
    const int result = readKcf(files_, name, palettes);
    if (result != IoResult::ok) return result;  // the bank stays as it was
    current_ = keep(keyOf(name), std::move(palettes));
    shown_ = Shown::file;
    return IoResult::ok;
}

int PaletteBank::select(std::string_view fileName) {
    const std::string key = keyOf(fileName);
    for (std::size_t i = 0; i < read_.size(); ++i) {
        if (read_[i].key == key) {
            current_ = i;
            shown_ = Shown::file;
            return IoResult::ok;
        }
    }
    return load(fileName);
}

std::size_t PaletteBank::keep(std::string key, KcfPalettes palettes) {
    for (std::size_t i = 0; i < read_.size(); ++i) {
        if (read_[i].key == key) {
            read_[i].palettes = std::move(palettes);
            return i;
        }
    }
    read_.push_back({std::move(key), std::move(palettes)});
    return read_.size() - 1;
}

void PaletteBank::showOwn(const std::array<Rgb8, 256>& colours) {
    own_ = colours;
    shown_ = Shown::own;
}

void PaletteBank::apply(int group, int divisor) {
    // A divisor of 0 changes nothing; nor does a bank that has no colours
    // yet: every entry would be black.
    if (divisor <= 0 || group < 0 || group >= groups || shown_ == Shown::nothing) return;
    if (shown_ == Shown::file) {
        applyFile(read_[current_].palettes, group, divisor);
        return;
    }
    const bool wide = graphics_.mode() == GraphicsMode::twoHundredFiftySixColours;
    for (int k = 0; k < (wide ? 256 : 16); ++k) {
        const Rgb8& c = own_[static_cast<std::size_t>(k)];
        if (wide) {
            graphics_.setPaletteEntry256(k, c.r / divisor, c.g / divisor, c.b / divisor);
        } else {
            graphics_.setPaletteEntry(k, fourBitLevel(c.r) / divisor, fourBitLevel(c.g) / divisor,
                                      fourBitLevel(c.b) / divisor);
        }
    }
}

// 12-bit levels go to the 16-colour palette as read (a green byte above 15
// included) and to the 256-colour one as 17 x L; 24-bit levels go to the
// 256-colour palette as read and to the 16-colour one as the nearest 4-bit
// level. The divisor divides the level the palette takes, as it always did
// for the 16 colours.
void PaletteBank::applyFile(const KcfPalettes& file, int group, int divisor) {
    const bool wide = graphics_.mode() == GraphicsMode::twoHundredFiftySixColours;
    const int entries = std::min(file.colours, wide ? 256 : 16);
    const bool twelve = file.bitsPerColour == 12;
    for (int k = 0; k < entries; ++k) {
        const KcfPalettes::Levels& c = file.at(group, k);
        int level[3] = {c.red, c.green, c.blue};
        for (int& l : level) {
            if (wide) {
                l = twelve ? 17 * std::min(l / divisor, 15) : l / divisor;
            } else {
                l = (twelve ? l : fourBitLevel(l)) / divisor;
            }
        }
        if (wide) {
            graphics_.setPaletteEntry256(k, level[0], level[1], level[2]);
        } else {
            graphics_.setPaletteEntry(k, level[0], level[1], level[2]);
        }
    }
}

PaletteBank::Color PaletteBank::color(int group, int index) const {
    if (shown_ != Shown::file) return {};
    const KcfPalettes& file = read_[current_].palettes;
    if (index < 0 || index >= file.colours) return {};
    const KcfPalettes::Levels& c = file.at(group, index);
    return {c.red, c.green, c.blue};
}

}  // namespace quillon
