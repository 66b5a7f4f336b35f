// Making the terminal's picture code from its module, so that libchafa is loaded only when a
// picture is shown.
#pragma once

#include "platform/terminal/terminal_pictures.h"

namespace quillon {

// The loader the terminal front end calls the first time it is to show a
// picture: it loads the pictures module found beside the executable (see
// findModule) and makes the picture code for the request; null for "off",
// without the module, or when the terminal can show no picture.
TerminalPicturesLoader picturesLoader(PictureRequest request);

}  // namespace quillon
