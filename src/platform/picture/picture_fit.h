// Where a picture stands on a larger surface: the largest whole scale that fits, centred, and back
// from a pixel there.
#pragma once

namespace quillon {

// A rectangle in pixels of the surface.
struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PictureRect&) const = default;
};

// Where a picture of the size stands on a surface of the size: at the largest
// integer scale that fits, centred; on a surface smaller than one picture,
// scaled down as a whole (keeping its shape) rather than cropped.
PictureRect fitPictureOf(int pictureWidth, int pictureHeight, int surfaceWidth, int surfaceHeight);

// The pixel of a picture shown at `at` (of pictureWidth x pictureHeight
// pixels) under the surface pixel (x, y); outside the picture it lies beyond
// its edges (negative or past its size), as a drag may take it.
void pictureLocation(const PictureRect& at, int pictureWidth, int pictureHeight, int x, int y,
                     int& px, int& py);

}  // namespace quillon
