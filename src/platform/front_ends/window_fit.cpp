// The arithmetic of the window's scale and letterbox.
#include "platform/front_ends/window_fit.h"

#include <algorithm>

#include "platform/front_ends/frame.h"

namespace quillon {

namespace {

constexpr int maxScale = 16;

}  // namespace

int startScale(int requested, int usableWidth, int usableHeight) {
    if (requested > 0) return std::min(requested, maxScale);
    const int fits = std::min(usableWidth / Frame::width, usableHeight / Frame::height);
    return std::clamp(fits, 1, maxScale);
}

PictureRect fitPicture(int windowWidth, int windowHeight) {
    const int w = std::max(windowWidth, 0), h = std::max(windowHeight, 0);
    const int scale = std::min(w / Frame::width, h / Frame::height);
    PictureRect r;
    if (scale >= 1) {
        r.width = Frame::width * scale;
        r.height = Frame::height * scale;
    } else if (w * Frame::height <= h * Frame::width) {
        // Narrower than the picture's shape: the width decides.
        r.width = w;
        r.height = w * Frame::height / Frame::width;
    } else {
        r.height = h;
        r.width = h * Frame::width / Frame::height;
    }
    r.x = (w - r.width) / 2;
    r.y = (h - r.height) / 2;
    return r;
}

}  // namespace quillon
