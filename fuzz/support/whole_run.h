// One whole run of the program in the fuzzer's process, on the scratch set, with its checks.
#pragma once

#include <vector>

#include "platform/machine/key_code.h"
#include "support/scratch_set.h"

namespace quillon::fuzz {

// Runs the program (as started with no words) in the set folder on the keys
// given, with every file change outside the folder refused, then checks that
// nothing beside the folder changed and no user file's bytes were lost.
void runWholeProgram(const ScratchSet& set, std::vector<Key> keys);

}  // namespace quillon::fuzz
