// Key scripts of any bytes: parsing never fails badly, and what parses formats to notation that
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/front_ends/key_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    KeyScript script;
    std::string error;
    if (!parseKeyScript(text, script, error)) return 0;
    KeyScript again;
    if (!parseKeyScript(formatKeyScript(script), again, error)) __builtin_trap();
    if (again.items != script.items) __builtin_trap();
    return 0;
}
