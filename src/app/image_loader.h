// Image cels decoded through the image module, so that giflib, libjpeg-turbo and the PNG reader
// are loaded only by a run that shows an image cel.
#pragma once

#include "gfx/image_picture.h"

namespace quillon {

// The ImageDecoder of the program: the first picture asked for loads the
// image module beside the executable (or in the installed library folder);
// when it cannot be loaded, every picture is unavailable and standard error
// says once what is missing.
class ModuleImageDecoder : public ImageDecoder {
  public:
    ImageError decode(std::span<const std::uint8_t> bytes, RgbaPicture& out) override;

  private:
    enum class State { notTried, loaded, missing };
    State state_ = State::notTried;
    void* entry_ = nullptr;
};

}  // namespace quillon
