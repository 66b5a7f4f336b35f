// A cel file read as full-colour pixels where it stands on a play field, only the part inside a
// window of it.
#pragma once

#include <string_view>

#include "gfx/kcf_file.h"
#include "platform/machine/picture.h"

namespace quillon {

class DosFiles;
class ImageDecoder;

// A rectangle of the play field in pixels; it may reach beyond the field.
struct FieldRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // The part that lies in both.
    FieldRect intersect(const FieldRect& o) const;
    // The smallest rectangle that holds both (an empty one adds nothing).
    FieldRect unite(const FieldRect& o) const;
    bool operator==(const FieldRect&) const = default;
};

// The colours of a 4- or 8-bit cel: a palette of its palette file (none:
// every number black) in its palette group.
struct CelPalette {
    const KcfPalettes* palettes = nullptr;
    int group = 0;
};

// A cel as it stands on the field: its whole rectangle there, and the pixels
// of the part read (alpha 0 where it is transparent) with their place.
struct PlacedCel {
    FieldRect whole;  // the object's position plus the cel's offsets, the cel's size
    FieldRect part;   // the part read: whole cut to the window
    Picture pixels;   // part.width x part.height
};

// The 8-bit colour of number `index` of a palette: 12-bit levels as 17 x L
// (a level above 15 as 15), 24-bit ones as they stand; black for a number
// the palette does not have, or without a palette.
Rgba paletteColour(const CelPalette& palette, int index);

// Reads the cel `name` standing with its object at (objectX, objectY): a
// headed cel adds its offsets, an old one stands at the object's place.
// Colour 0 (alpha 0 of a 32-bit cel) is transparent. Only the header and
// the bytes of the rows and columns inside `window` are read. An image cel
// (a GIF, PNG, JPEG or BMP name) is read whole, up to the images' limit, and
// decoded by `images` (none: it cannot be read); it stands at the object's
// place, alpha 0 transparent. 0; the open's error code; 100 when the file is
// shorter than its header says; invalidFormatResult for a header of no known
// kind or an image that gives no picture. out changes only on success.
int readPlacedCel(const DosFiles& files, std::string_view name, int objectX, int objectY,
                  const CelPalette& palette, const FieldRect& window, PlacedCel& out,
                  ImageDecoder* images = nullptr);

}  // namespace quillon
