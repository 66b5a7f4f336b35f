// The entry of the pictures module: the one symbol the launcher looks up after loading it.
#include "platform/chafa/chafa_pictures.h"

// Makes the terminal's picture code; the caller owns it (and never unloads the module).
extern "C" __attribute__((visibility("default"))) quillon::TerminalPictures*
quillon_terminal_pictures_1(int request, char** environment) {
    return quillon::makeChafaPictures(static_cast<quillon::PictureRequest>(request), environment)
        .release();
}

namespace {

// The entry has the type the launcher calls it by.
[[maybe_unused]] constexpr quillon::PicturesModuleEntry entryHasItsType =
    &quillon_terminal_pictures_1;

}  // namespace
