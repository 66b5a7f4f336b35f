// Golden files: a test's output compared with the expected file kept beside the tests.
#pragma once

#include <string>

namespace quillon::test {

// Compares `actual` with the file `path` (from the source tree's root, e.g.
// "tests/ui/golden/x.txt"); with QUILLON_UPDATE_GOLDEN set in the environment
// the file is written instead. A difference or a missing file fails the test.
void expectGolden(const std::string& path, const std::string& actual);

}  // namespace quillon::test
