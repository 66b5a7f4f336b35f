// Golden files: read and compared, or written when the environment asks for an update.
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quillon::test {

void expectGolden(const std::string& path, const std::string& actual) {
    const std::string file = std::string(QUILLON_SOURCE_DIR) + "/" + path;
    if (std::getenv("QUILLON_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(file, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << file;
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "screen differs from " << file;
}

}  // namespace quillon::test
