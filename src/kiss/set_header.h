// The set's header values: palette groups, screen size, palette files, outer colour and which of
// their lines a save writes.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "kiss/bounded_text.h"

namespace quillon {

// The screen size of a set that gives none: shown on the screen, and saved for an empty size.
inline constexpr std::string_view defaultScreenSize = "640,400";

// The header lines '(', '%' and '[' a saved file has. A CNF read gives those
// it has (a file without a size line is saved without one, its default shown
// on the screen all the same); a value the user changes gives its line; a new
// set has all three.
struct HeaderLines {
    bool screenSize = true;
    bool palette = true;
    bool outerColor = true;

    bool operator==(const HeaderLines&) const = default;
};

// The values of the header, what followed them on their lines and which of
// the lines are written: one record, which a change of the header takes and
// puts back whole. The output name is none of them: it says where the set is
// saved, not what it is.
struct SetHeader {
    std::array<BoundedText<2>, 10> paletteGroups{};
    BoundedText<lineBytes> screenSize;
    BoundedText<lineBytes> kcfName;
    // Every '%' palette file name in file order; the first is kcfName's file.
    std::vector<std::string> paletteFiles;
    BoundedText<lineBytes> outerColor;
    // What followed the value on the '(', '%' and '[' lines (a comment, say),
    // written back after it; paletteTails[i] belongs to paletteFiles[i].
    std::string screenSizeTail;
    std::vector<std::string> paletteTails;
    std::string outerColorTail;
    HeaderLines headerLines;

    bool operator==(const SetHeader&) const = default;
};

}  // namespace quillon
