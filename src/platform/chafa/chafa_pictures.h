// Pictures in the terminal through libchafa: the terminal's protocol as chafa detects it, and its
// drawing.
#pragma once

#include <memory>

#include "platform/terminal/terminal_pictures.h"

namespace quillon {

// The picture code for the request: the terminal is looked up in chafa's
// database by the environment (TERM and the variables terminals set); the
// best of kitty, sixel, iTerm2 and coloured blocks it offers, or the one
// forced. Blocks need at least 256 colours. Null when the terminal can show
// no picture, or for "off".
std::unique_ptr<TerminalPictures> makeChafaPictures(PictureRequest request, char** environment);

}  // namespace quillon
