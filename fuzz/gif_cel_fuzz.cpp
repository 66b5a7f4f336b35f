// Feeds arbitrary bytes to the GIF image cel path: the program's reader of the cel file and the
// GIF decoder behind it, at every corner.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/image_cel_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_view_literals;
    quillon::fuzz::drawImageCel(data, size, "F.GIF", "GIF89a"sv);
    return 0;
}
