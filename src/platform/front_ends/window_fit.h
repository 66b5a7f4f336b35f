// Where the 640 x 400 picture stands in the window: the start scale and the letterbox.
#pragma once

namespace quillon {

// A rectangle in window pixels.
struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PictureRect&) const = default;
};

// The integer scale a window opens at: `requested` (1-16) when the user gave
// one, else (requested 0) the largest scale whose window fits the display's
// usable area, at least 1 and at most 16.
int startScale(int requested, int usableWidth, int usableHeight);

// Where the picture stands in a window of the given size: at the largest
// integer scale that fits, centred on black; in a window smaller than one
// picture, scaled down as a whole (keeping its shape) rather than cropped.
PictureRect fitPicture(int windowWidth, int windowHeight);
// The same for a picture of any size (the set view's).
PictureRect fitPictureOf(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

// The pixel of a picture shown at `at` (of pictureWidth x pictureHeight
// pixels) under the window pixel (x, y); outside the picture it lies beyond
// its edges (negative or past its size), as a drag may take it.
void pictureLocation(const PictureRect& at, int pictureWidth, int pictureHeight, int x, int y,
                     int& px, int& py);

}  // namespace quillon
