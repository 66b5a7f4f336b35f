// The picture of one set of the set model as a viewer draws it: every cel at its object's place, in
// its colours.
#pragma once

#include <vector>

#include "gfx/placed_cel.h"
#include "platform/machine/picture.h"

namespace quillon {

class DosFiles;
class ImageDecoder;
class SetModel;
struct CelEntry;

// The play field of a CNF without a size line ("(W,H)"): the size the
// reader gives such a CNF and the writer writes for it.
inline constexpr int defaultFieldWidth = 640;
inline constexpr int defaultFieldHeight = 400;
// The largest side of a play field drawn; a larger size is held at it.
inline constexpr int maxFieldSide = 2048;

// The size of the set's play field: its "(W,H)" value, each side held at 1
// to maxFieldSide; the default for a missing or unreadable value.
void fieldSizeOf(const SetModel& set, int& width, int& height);
// The position of object `object` in set `s` (0-9): its "x,y"; 0,0 for "*".
void objectPositionOf(const SetModel& set, int object, int s, int& x, int& y);

// One cel of the picture: the entry and where it stands.
struct SetPictureCel {
    const CelEntry* cel = nullptr;
    PlacedCel placed;
};

// The picture of one set: the play field in colour 0 of the first palette
// file (in the set's palette group), and on it every cel of the left column
// that is in the set and not deleted, the first cel line on top, each at its
// object's position in the set plus its own offsets, in the set's palette
// group of its own palette file ("*n"); colour 0 is transparent and 32-bit
// cels are blended by their alpha. The border is the set's border colour
// ("[n"), a colour of the first palette file. Cel and palette files are read
// through the DOS file services, only the parts that reach the field.
class SetPicture {
  public:
    // Reads set s (0-9) of the model and composes its picture, image cels
    // through `images`. A cel that cannot be read (missing, short, of no
    // known kind, an image without decoders) is left out and counted.
    void build(const SetModel& set, const DosFiles& files, int s, ImageDecoder* images = nullptr);

    int setNumber() const { return set_; }
    const Picture& picture() const { return picture_; }
    // The cels drawn, in CNF order (the first on top).
    const std::vector<SetPictureCel>& cels() const { return cels_; }
    // How many cels of the set could not be read.
    int unreadable() const { return unreadable_; }

    // The topmost cel with a visible pixel at (x, y) of the field; none
    // outside it or where only the field shows.
    const CelEntry* celAt(int x, int y) const;
    // The rectangle of the cels of an object on the field (empty without one).
    FieldRect objectRect(int object) const;
    // Moves the cels of an object by (dx, dy) and composes the picture
    // again; a cel's part outside the field when it was read stays unread.
    void moveObject(int object, int dx, int dy);

  private:
    // Draws the field and the cels into picture_, noting the topmost cel of each pixel.
    void compose();

    int set_ = 0;
    int width_ = 0, height_ = 0;  // the field's size
    Rgba background_;
    std::vector<SetPictureCel> cels_;
    int unreadable_ = 0;
    Picture picture_;
    std::vector<int> top_;  // index into cels_ of the topmost visible cel, -1 for none
};

}  // namespace quillon
