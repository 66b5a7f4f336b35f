// The font of the window and the frame dump, loaded once and only when one of them needs it.
#pragma once

#include <string>

#include "platform/picture/font.h"

namespace quillon {

struct PlatformOptions;

class FrameFont {
  public:
    // The font named by --font (else the default), with the text backing
    // unless --plain-text.
    explicit FrameFont(const PlatformOptions& options);
    // Loads the font once; false with why() set when it cannot.
    bool load();
    // The loaded font; null until it is loaded.
    const Font* get() const { return loaded_ ? &font_ : nullptr; }
    // The font, loaded or not (the window module takes it by reference).
    const Font& font() const { return font_; }
    // Why the font cannot be loaded, with what the user can do about it.
    std::string why() const;

  private:
    std::string path_;
    Font font_;
    bool tried_ = false;
    bool loaded_ = false;
};

}  // namespace quillon
