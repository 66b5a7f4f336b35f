// The pictures the colour quantiser made lately, known by their exact pixels.
#include "gfx/quantised_pictures.h"

#include <algorithm>
#include <cstring>

namespace quillon {

bool QuantisedPictures::quantise(const std::uint8_t* bgra, int width, int height,
                                 QuantisedPicture& out) {
    const std::size_t bytes =
        4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const auto same = [&](const Entry& e) {
        // The sizes are compared first, so memcmp stays within the kept bytes; an empty picture
        // skips it, as its pointers may be null.
        return e.width == width && e.height == height && e.bgra.size() == bytes &&
               (bytes == 0 || std::memcmp(e.bgra.data(), bgra, bytes) == 0);
    };
    const auto found = std::find_if(entries_.begin(), entries_.end(), same);
    if (found != entries_.end()) {
        // With C found, entries A B C D become C A B D; found may then point at another entry, so
        // the copy is taken from the front.
        std::rotate(entries_.begin(), found, found + 1);
        out = entries_.front().picture;
        ++hits_;
        return true;
    }
    // A picture that fails here is not kept and pushes no other out.
    if (!quantisePicture(bgra, width, height, out)) return false;
    if (entries_.size() == capacity) entries_.pop_back();
    entries_.insert(entries_.begin(),
                    Entry{width, height, std::vector<std::uint8_t>(bgra, bgra + bytes), out});
    return true;
}

}  // namespace quillon
