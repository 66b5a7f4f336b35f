// The full-colour screen shown in place of the PC-98 monitor while the program asks for it, and the
// picture its dump writes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/machine/picture.h"

namespace quillon {

// Gives the picture the full-colour screen would show now (the set view's
// picture of the current set), for a dump while nothing is shown.
class PictureSource {
  public:
    virtual ~PictureSource() = default;
    virtual Picture currentPicture() const = 0;
};

// While a picture is shown the front ends show it instead of the monitor's
// frame: the window scaled to fit with square pixels, its border colour
// around it. The caption is a line of text (UTF-8) on the picture's state,
// the window's title. Like the text screen it is presented when the program waits.
class PictureScreen {
  public:
    // Shows the picture from now on (in place of one shown before).
    void show(Picture picture, std::string caption);
    // The monitor's frame again.
    void hide();
    bool shown() const { return shown_; }
    const Picture& picture() const { return picture_; }
    const std::string& caption() const { return caption_; }
    // Changes with every show and hide, so a front end knows to draw anew.
    std::uint64_t generation() const { return generation_; }

    // The source of the picture a dump writes while none is shown; none: nothing to write.
    void setSource(const PictureSource* source) { source_ = source; }
    // The picture a dump writes: the one shown, else the source's (empty without one).
    Picture dumpPicture() const;

  private:
    bool shown_ = false;
    Picture picture_;
    std::string caption_;
    std::uint64_t generation_ = 0;
    const PictureSource* source_ = nullptr;
};

}  // namespace quillon
