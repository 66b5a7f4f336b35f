// A whole run of the program under the file guard, followed by the scratch set's checks.
#include "support/whole_run.h"

#include "app/program.h"
#include "support/file_guard.h"
#include "support/key_stream.h"

namespace quillon::fuzz {

void runWholeProgram(const ScratchSet& set, std::vector<Key> keys) {
    KeyStream stream(std::move(keys));
    {
        FileGuard guard(set.folder());
        Program program(set.folder(), &stream);
        program.run({});
    }
    set.checkAfterRun();
}

}  // namespace quillon::fuzz
