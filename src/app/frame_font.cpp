// The font of the window and the frame dump, loaded on first need.
#include "app/frame_font.h"

#include "platform/front_ends/platform_options.h"

namespace quillon {

FrameFont::FrameFont(const PlatformOptions& options)
    : path_(options.fontFile.value_or(QUILLON_DEFAULT_FONT)) {
    font_.setTextBacking(!options.plainText);
}

bool FrameFont::load() {
    if (!tried_) {
        tried_ = true;
        loaded_ = font_.load(path_);
    }
    return loaded_;
}

std::string FrameFont::why() const {
    return "cannot load the font " + path_ + ": " + font_.error() +
           " (install the unifont package or give --font=FILE)";
}

}  // namespace quillon
