// Image cels decoded through the image module, loaded on the first picture.
#include "app/image_loader.h"

#include <iostream>
#include <string>

#include "app/module_loader.h"
#include "image/image_module.h"

namespace quillon {

// Tries the module once per decoder and keeps the outcome in state_, so later calls go straight to
// the stored entry or are refused with an emptied picture.
ImageError ModuleImageDecoder::decode(std::span<const std::uint8_t> bytes, RgbaPicture& out) {
    out = {};
    if (state_ == State::notTried) {
        const std::string path = findModule(executableDirectory(), imageModuleFileName);
        // Set beforehand because an empty path skips loadModuleEntry, which replaces this text
        // when loading fails.
        std::string why = std::string("the image module ") + imageModuleFileName +
                          " is not installed beside the program";
        entry_ = path.empty() ? nullptr : loadModuleEntry(path, imageModuleEntryName, why);
        state_ = entry_ != nullptr ? State::loaded : State::missing;
        if (state_ == State::missing)
            std::cerr << "quillon: cannot read image cels: " << why << "\n";
    }
    if (state_ != State::loaded) return ImageError::unavailable;
    const auto entry = reinterpret_cast<ImageModuleEntry>(entry_);
    // The result is converted by value, so the module's codes must match the numbering of
    // ImageError.
    return static_cast<ImageError>(entry(bytes.data(), bytes.size(), out));
}

}  // namespace quillon
