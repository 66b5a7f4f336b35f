// Golden files: read and compared, or written when the environment asks for an update.
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/host_files.h"

namespace quillon::test {

void expectGolden(const std::string& path, const std::string& actual) {
    const std::string file = std::string(QUILLON_SOURCE_DIR) + "/" + path;
    if (std::getenv("QUILLON_UPDATE_GOLDEN") != nullptr) {
        writeHostFile(file, actual);
        return;
    }
    std::error_code ec;
    ASSERT_TRUE(std::filesystem::is_regular_file(file, ec)) << "missing golden file " << file;
    EXPECT_EQ(readHostFile(file), actual) << "screen differs from " << file;
}

}  // namespace quillon::test
