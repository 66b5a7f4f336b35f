// Where a picture stands on a larger surface: the largest whole scale that fits, centred, and back
// from a pixel there.
#include "platform/picture/picture_fit.h"

#include <algorithm>

namespace quillon {

PictureRect fitPictureOf(int pictureWidth, int pictureHeight, int surfaceWidth, int surfaceHeight) {
    const int w = std::max(surfaceWidth, 0), h = std::max(surfaceHeight, 0);
    const int pw = std::max(pictureWidth, 1), ph = std::max(pictureHeight, 1);
    const int scale = std::min(w / pw, h / ph);
    PictureRect r;
    if (scale >= 1) {
        r.width = pw * scale;
        r.height = ph * scale;
    } else if (static_cast<long long>(w) * ph <= static_cast<long long>(h) * pw) {
        // Narrower than the picture's shape: the width decides.
        r.width = w;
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
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

void pictureLocation(const PictureRect& at, int pictureWidth, int pictureHeight, int x, int y,
                     int& px, int& py) {
    if (at.width <= 0 || at.height <= 0) {
        px = py = 0;
        return;
    }
    px = static_cast<int>(floorDiv(static_cast<long long>(x - at.x) * pictureWidth, at.width));
    py = static_cast<int>(floorDiv(static_cast<long long>(y - at.y) * pictureHeight, at.height));
}

}  // namespace quillon
