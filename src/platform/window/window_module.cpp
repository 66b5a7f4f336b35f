// The entry of the window module: the one symbol the launcher looks up after loading it.
#include "platform/window/window_module.h"

#include "platform/window/window_front_end.h"

// Makes the window front end; the caller owns it (and never unloads the module).
extern "C" __attribute__((visibility("default"))) quillon::FrontEnd* quillon_window_front_end_1(
    quillon::RunControl& run, const quillon::TextScreen& text,
    const quillon::GraphicsPort& graphics, const quillon::Font& font, int scale) {
    return quillon::makeWindowFrontEnd(run, text, graphics, font, scale).release();
}

namespace {

// The entry has the type the launcher calls it by.
[[maybe_unused]] constexpr quillon::WindowModuleEntry entryHasItsType = &quillon_window_front_end_1;

}  // namespace
