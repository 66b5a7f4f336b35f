// What the check learns of one cel file from the disk: whether it reads, its form and its size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "check/check_texts.h"

namespace quillon {

class DosFiles;

// How a cel file stands.
enum class CelState {
    missing,     // no file of that name
    unreadable,  // a file, but not one the cel reader takes
    short_,      // its header reads, its pixels end early
    palette,     // a cel of palette numbers (old or headed, 4 or 8 bits)
    fullColour,  // a 32-bit cel or a picture file (GIF, PNG, JPEG, BMP)
};

struct CelFacts {
    CelState state = CelState::missing;
    CheckMsg why = CheckMsg::whyCannotOpen;  // for unreadable: what is wrong
    std::string diskName;                    // the name as the disk has it (CP932), when found
    int width = 0;  // the cel's box: its size and its offsets in the object
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    bool sized() const { return width > 0 && height > 0; }
    bool exists() const { return state != CelState::missing; }
};

// Reads the header of the cel file (a KiSS cel in either form, or a GIF, PNG,
// JPEG or BMP picture) through the DOS file services; nothing else of it.
CelFacts readCelFacts(const DosFiles& files, std::string_view name);

// The name of a file as the disk has it (CP932); empty when the search finds none.
std::string diskNameOf(const DosFiles& files, std::string_view name);

}  // namespace quillon
