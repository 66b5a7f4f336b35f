// Feeds arbitrary bytes to the PNG image cel path: the program's reader of the cel file and the
// PNG decoder behind it, at every corner.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/image_cel_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace std::string_view_literals;
    quillon::fuzz::drawImageCel(data, size, "F.PNG", "\x89PNG\r\n\x1a\n"sv);
    return 0;
}
