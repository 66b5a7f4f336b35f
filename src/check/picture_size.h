// The size of a picture file (GIF, PNG, JPEG or BMP) as its header gives it.
#pragma once

#include <cstdint>

namespace quillon {

class ByteFile;

struct PictureSize {
    bool known = false;     // the file starts as one of the four forms
    bool readable = false;  // and its header gives a size
    int width = 0;
    int height = 0;
};

// Reads the first bytes of the file (for a JPEG, the markers up to its frame header).
PictureSize readPictureSize(ByteFile& file);

}  // namespace quillon
