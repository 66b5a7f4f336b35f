// The arithmetic of the window's scale and letterbox.
#include "platform/window/window_fit.h"

#include <algorithm>

#include "platform/picture/frame.h"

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
    return fitPictureOf(Frame::width, Frame::height, windowWidth, windowHeight);
}

}  // namespace quillon
