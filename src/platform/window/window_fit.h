// Where the 640 x 400 picture stands in the window: the start scale and the letterbox.
#pragma once

#include "platform/picture/picture_fit.h"

namespace quillon {

// The integer scale a window opens at: `requested` (1-16) when the user gave
// one, else (requested 0) the largest scale whose window fits the display's
// usable area, at least 1 and at most 16.
int startScale(int requested, int usableWidth, int usableHeight);

// Where the picture stands in a window of the given size: at the largest
// integer scale that fits, centred on black; in a window smaller than one
// picture, scaled down as a whole (keeping its shape) rather than cropped.
PictureRect fitPicture(int windowWidth, int windowHeight);

}  // namespace quillon
