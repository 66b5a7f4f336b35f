// The full-colour screen shown in place of the PC-98 monitor while the program asks for it, and the
// picture its dump writes.
#include "platform/machine/picture_screen.h"

#include <utility>

namespace quillon {

void PictureScreen::show(Picture picture, std::string caption) {
    picture_ = std::move(picture);
    caption_ = std::move(caption);
    shown_ = true;
    ++generation_;
}

void PictureScreen::hide() {
    shown_ = false;
    picture_ = {};
    caption_.clear();
    ++generation_;
}

Picture PictureScreen::dumpPicture() const {
    if (shown_) return picture_;
    return source_ != nullptr ? source_->currentPicture() : Picture{};
}

}  // namespace quillon
