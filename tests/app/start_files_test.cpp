// The files a start reads: a CNF too large to be one, a read-only CNF behind a link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/program.h"
#include "app_test_support.h"
#include "support/host_files.h"
#include "support/scripted_input.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::changeTimeOf;
using test::modeOf;
using test::ScriptedInput;
using test::TempDir;
using testing::screenRows;

// With no keys scripted, a run that reached the editor would end with 3, as in the next test; 1
// means that it ended by itself before.
TEST(StartFiles, AHugeCnfIsAFileErrorNotAnAbort) {
    TempDir dir;
    const std::string cnf = dir.at("KISS.CNF");
    const int fd = ::open(cnf.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // The 4 is made an off_t before the shift, since 4 << 30 does not fit a 32-bit int. Extending
    // the file writes no data.
    ASSERT_EQ(::ftruncate(fd, off_t{4} << 30), 0) << "a sparse file of 4 GiB";
    ::close(fd);
    ScriptedInput keys;
    Program program(dir.path(), &keys);
    EXPECT_EQ(program.run({}), 1);
    const auto rows = screenRows(program.console().screen());
    EXPECT_EQ(rows[2], "KISS.CNFを読み込み中");
    EXPECT_EQ(rows[3], "ファイルエラーです。");
}

// The real file lies in another directory, so the start reaches it only through the link; the one
// cel counted shows that it was read.
TEST(StartFiles, AReadOnlyCnfBehindALinkIsReadWithoutChangingAnyMode) {
    TempDir outside, dir;
    outside.write("REAL.CNF", "#0\tA.CEL : 0 ;x\r\n");
    const std::string real = outside.at("REAL.CNF");
    ::chmod(real.c_str(), 0444);
    std::filesystem::create_symlink(real, dir.at("KISS.CNF"));
    // Taken after the chmod above, which itself moves the change time.
    const std::int64_t changed = changeTimeOf(real);
    ScriptedInput keys;
    Program program(dir.path(), &keys);
    EXPECT_EQ(program.run({}), 3);
    EXPECT_EQ(program.set().count(0), 1);
    EXPECT_EQ(modeOf(real), 0444u);
    EXPECT_EQ(changeTimeOf(real), changed) << "not even changed and set back";
    ::chmod(real.c_str(), 0644);
}

}  // namespace
}  // namespace quillon
