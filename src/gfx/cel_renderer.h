// Reads a KiSS cel image and draws it on the graphics screen at a corner, moves it and clears it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/cel_file.h"
#include "gfx/image_picture.h"
#include "gfx/object_box.h"
#include "gfx/quantised_pictures.h"
#include "gfx/screen_writer.h"
#include "platform/machine/display_corner.h"
#include "platform/machine/graphics_port.h"

namespace quillon {

class DosFiles;
class GraphicsPort;
class PaletteBank;

// The colours a cel is drawn in: group `group` of the palette file named
// (for a 4- or 8-bit cel), each level divided by `divisor`. An empty name or a
// divisor of 0 leaves the colours as they are.
struct CelColours {
    std::string_view paletteFile;
    int group = 0;
    int divisor = 0;
};

// The size of a cel in pixels.
struct CelSize {
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    bool operator==(const CelSize&) const = default;
};

// Old cels (4-byte header) go into the four planes exactly as they always
// did: whole byte columns, colour 0 drawn, moved by copying plane memory.
// Cels with the 32-byte header stand at the corner of their object's box
// (see CelBox) plus their offsets, colour 0 (alpha 0)
// transparent: 4-bit ones in the 16-colour mode, 8-bit and 32-bit ones in
// the 256-colour mode, a 32-bit one through a palette made for it. The part
// of such a cel that can reach the screen is kept, so a move draws it again
// from memory. A cel named as an image file (.GIF, .PNG, .JPG, .JPEG, .BMP)
// is decoded by the ImageDecoder and drawn as a 32-bit cel without offsets.
//
// One page, one palette: when a cel needs other colours than those the
// page's picture was drawn in (another palette file, or a 32-bit picture's
// own), the page is wiped before it is drawn, so what shows is always drawn
// in the colours in force.
class CelRenderer {
  public:
    struct BytePos {
        std::uint16_t column = 0;  // byte column 0-79
        std::uint16_t line = 0;    // line 0-399
    };

    // Without an image decoder an image cel cannot be drawn (unavailable).
    CelRenderer(GraphicsPort& graphics, DosFiles& files, PaletteBank& palette,
                ImageDecoder* images = nullptr)
        : graphics_(graphics), files_(files), palette_(palette), images_(images) {}

    // Draws the cel at the corner: 0; the open's error code; 100 when the
    // file is shorter than its header says; 11 for a header of no known
    // kind or an image that gives no picture (see imageError). A cel that
    // cannot be drawn draws nothing and leaves the state (its size too) as
    // it was.
    int draw(std::string_view fileName, int corner, const CelColours& colours = {},
             CelBox box = {});
    // Moves the drawn cel to a corner; 10 for a cel that cannot be moved
    // (see canMove), which is left as it is.
    int moveTo(int corner);
    // Wipes the drawn cel's rectangle.
    int clear();

    // The size of the cel drawn last (0 x 0 before one).
    CelSize size() const { return size_; }
    // True when the drawn cel can be moved: one wider than 320 pixels is
    // wiped and drawn again at the next corner instead.
    bool canMove() const;
    // Where the drawn cel stands: the byte column and line of its upper left.
    BytePos origin() const { return origin_; }
    // The byte columns it covers on the screen.
    std::uint8_t rowBytes() const { return rowBytes_; }
    // Mean square error of the colours of the last 32-bit cel drawn (-1 before one).
    double quantisationError() const { return quantisationError_; }
    // Why the last draw of an image cel gave no picture; none after any other draw.
    ImageError imageError() const { return imageError_; }

  private:
    // The old form: header read, rows drawn into the planes.
    int drawOld(ByteFile& file, const CelHeader& header, int corner, const CelColours& colours);
    // The 32-byte-header form.
    int drawKiss(ByteFile& file, const CelHeader& header, int corner, const CelColours& colours,
                 CelBox box);
    // An image file: decoded whole, then drawn as a 32-bit cel.
    int drawImage(ByteFile& file, int corner, const CelColours& colours, CelBox box);
    // A 32-bit picture (the part at `place`, blue, green, red, alpha) in
    // colours made for it; false when they cannot be made.
    bool showQuantised(const std::uint8_t* bgra, const CelHeader& h, const PixelRect& place,
                       const CelColours& colours, CelBox box);
    // What the page of a mode was drawn in: nothing known (it was entered
    // empty), a palette file (its name in capitals), or pictures' own colours.
    struct PageColours {
        enum Kind { none, paletteFile, own } kind = none;
        std::string name;
    };
    PageColours& pageOf(GraphicsMode mode) {
        return mode == GraphicsMode::sixteenColours ? page16_ : page256_;
    }
    // Enters a mode; the page of a mode entered anew is empty.
    void enterMode(GraphicsMode mode);
    // Sets every pixel of the page of the screen's mode to colour 0.
    void wipePage();
    // Enters the mode and makes the named palette file's group the screen's
    // colours, wiping the page first when it was drawn in other colours.
    void usePaletteColours(GraphicsMode mode, const CelColours& colours);
    // Keeps a headed cel's picture as the one on the screen and shows it.
    void keepPicture(const CelHeader& h, CelBox box, const PixelRect& place,
                     std::vector<std::uint8_t> numbers);
    // Puts the kept picture of a headed cel on the screen at its place.
    void showPicture();
    // The kept picture's place for a corner; false for a corner other than 1 to 4.
    bool picturePlace(int corner, PixelRect& rect) const;
    // Makes the named palette file's group the screen's colours.
    void applyColours(const CelColours& colours);

    GraphicsPort& graphics_;
    DosFiles& files_;
    PaletteBank& palette_;
    ImageDecoder* images_;

    CelSize size_;               // the drawn cel's size
    std::uint8_t rowBytes_ = 0;  // byte columns it covers
    BytePos origin_;             // where it stands
    BytePos moveTarget_;         // where the last move sent it
    double quantisationError_ = -1;
    ImageError imageError_ = ImageError::none;
    PageColours page16_, page256_;     // what each mode's page was drawn in
    std::array<Rgb8, 256> pageOwn_{};  // the own colours of the 256-colour page's pictures

    bool headed_ = false;  // the cel on screen has the 32-byte header
    CelHeader header_;     // its header
    CelBox box_;           // its object's box
    PixelRect picture_;    // where it stands, cut to the screen
    // Its pixels there, 0 transparent: the rows as read of a 4- or 8-bit
    // cel (two pixels a byte in 4 bits), palette numbers of a 32-bit one.
    std::vector<std::uint8_t> numbers_;
    std::vector<std::uint8_t> rows_;  // the rows of the last cel read
    QuantisedPictures quantised_;     // the 32-bit pictures shown lately
};

}  // namespace quillon
