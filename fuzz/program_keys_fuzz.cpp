// The whole program on a set, driven by any key stream: nothing outside the set folder changes,
// and every cel's and the KCF's bytes are still in the folder at the end.
#include <cstddef>
#include <cstdint>

#include "support/key_stream.h"
#include "support/scratch_set.h"
#include "support/whole_run.h"

namespace {

// Longer streams only repeat what shorter ones reach, at a cost that grows with each key.
constexpr std::size_t kMaxKeyBytes = 4096;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quillon::fuzz;
    if (size > kMaxKeyBytes) return 0;
    static ScratchSet set;
    set.reset(ScratchSet::setCnf());
    runWholeProgram(set, keyEventsOf(data, size));
    return 0;
}
