// The pictures the colour quantiser made lately, known by their exact pixels, so that a 32-bit
// picture shown again takes its palette from memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/colour_quantiser.h"

namespace quillon {

// A few quantised pictures, the one used last first. A picture is found only
// by the same size and the same bytes, so a cel whose file changed is
// quantised again; what is found is what quantisePicture would give (it is
// deterministic).
class QuantisedPictures {
  public:
    // The pictures kept at most: a few cels of a screenful each (one such
    // entry holds about 1.3 MB).
    static constexpr std::size_t capacity = 4;

    // As quantisePicture, through the pictures kept: a picture met before
    // is copied, a new one quantised and kept in place of the one used
    // longest ago.
    bool quantise(const std::uint8_t* bgra, int width, int height, QuantisedPicture& out);

    // How many of the calls so far were answered from memory (for tests and benchmarks).
    std::size_t hits() const { return hits_; }

  private:
    struct Entry {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bgra;
        QuantisedPicture picture;
    };
    std::vector<Entry> entries_;  // the one used last first
    std::size_t hits_ = 0;
};

}  // namespace quillon
