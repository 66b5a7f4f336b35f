// The whole program on any CNF beside the set's cels, saved with F2 and again on the quit:
// nothing outside the set folder changes, and every cel's and the KCF's bytes are still there.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/machine/key_code.h"
#include "support/scratch_set.h"
#include "support/whole_run.h"

namespace {

// The reader is linear, but the editor's drawing and the writer grow with the set.
constexpr std::size_t kMaxCnfBytes = 65536;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon;
    using namespace quillon::fuzz;
    if (size == 0 || size > kMaxCnfBytes) return 0;
    static ScratchSet set;
    set.reset(std::string_view(reinterpret_cast<const char*>(data), size));
    // F2 (save), then F1 Y (quit) and Y (save).
    const std::vector<Key> keys = {Key::special(KeyCode::f1 + 1), Key::special(KeyCode::f1),
                                   Key::byte('Y'), Key::byte('Y')};
    runWholeProgram(set, keys);
    return 0;
}
