// One image cel drawn through the program's reader, for the fuzzers of each image format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillon::fuzz {

// Writes the bytes as the cel file `name` (its extension makes it an image
// cel) in a folder of the run's own, the format's signature put in front
// when they lack it, so that the mutations reach that format's decoder;
// then draws it through the DOS file services and the linked decoders at
// every corner, moving and clearing what was drawn. Aborts when a cel that
// cannot be drawn changed the screen.
void drawImageCel(const std::uint8_t* data, std::size_t size, std::string_view name,
                  std::string_view signature);

}  // namespace quillon::fuzz
