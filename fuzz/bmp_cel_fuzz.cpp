// Feeds arbitrary bytes to the BMP image cel path: the program's reader of the cel file and the
// BMP decoder behind it, at every corner.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/image_cel_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_view_literals;
    quillon::fuzz::drawImageCel(data, size, "F.BMP", "BM"sv);
    return 0;
}
