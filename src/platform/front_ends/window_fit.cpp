// The arithmetic of the window's scale and letterbox.
#include "platform/front_ends/window_fit.h"

#include <algorithm>

#include "platform/front_ends/frame.h"

namespace quillon {

namespace {

// Works out the window's opening scale, places the picture inside the window, and maps window
// pixels back to picture pixels. fitPictureOf yields the rectangle that pictureLocation takes as
// `at`. Nothing is stored between calls, so a rectangle holds only for the window size it was
// computed from.
constexpr int maxScale = 16;

}  // namespace

int startScale(int requested, int usableWidth, int usableHeight) {
    if (requested > 0) return std::min(requested, maxScale);
    const int fits = std::min(usableWidth / Frame::width, usableHeight / Frame::height);
    // A usable area of 1920 x 1080 gives min(3, 2) = 2; one smaller than the picture gives 0,
    // raised to 1.
    return std::clamp(fits, 1, maxScale);
}

PictureRect fitPicture(int windowWidth, int windowHeight) {
    return fitPictureOf(Frame::width, Frame::height, windowWidth, windowHeight);
}

PictureRect fitPictureOf(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
    // Negative window sizes count as 0, and picture sizes are at least 1 so the divisions below
    // are defined.
    const int w = std::max(windowWidth, 0), h = std::max(windowHeight, 0);
    const int pw = std::max(pictureWidth, 1), ph = std::max(pictureHeight, 1);
    const int scale = std::min(w / pw, h / ph);
    PictureRect r;
    if (scale >= 1) {
        r.width = pw * scale;
        r.height = ph * scale;
    } else if (static_cast<long long>(w) * ph <= static_cast<long long>(h) * pw) {
        // Narrower than the picture's shape: the width decides.
        r.width = w;
        // Multiplied in long long before dividing, to avoid int overflow and early rounding: a 320
        // x 400 window gives a 640 x 400 picture 320 x 200, with y = 100.
        r.height = static_cast<int>(static_cast<long long>(w) * ph / pw);
    } else {
        r.height = h;
        r.width = static_cast<int>(static_cast<long long>(h) * pw / ph);
    }
    r.x = (w - r.width) / 2;
    r.y = (h - r.height) / 2;
    return r;
}

namespace {

// a / b rounded down (b > 0), for window pixels left of or above the picture.
long long floorDiv(long long a, long long b) {
    // Plain division rounds toward zero, which would put -640 / 1280 at pixel 0, inside the
    // picture; this gives -1.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

void pictureLocation(const PictureRect& at, int pictureWidth, int pictureHeight, int x, int y,
                     int& px, int& py) {
    // A very small window can round a side down to 0, which must not become a divisor.
    if (at.width <= 0 || at.height <= 0) {
        px = py = 0;
        return;
    }
    px = static_cast<int>(floorDiv(static_cast<long long>(x - at.x) * pictureWidth, at.width));
    py = static_cast<int>(floorDiv(static_cast<long long>(y - at.y) * pictureHeight, at.height));
}

}  // namespace quillon
