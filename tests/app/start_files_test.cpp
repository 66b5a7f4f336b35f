// The files a start reads: a CNF too large to be one, a read-only CNF behind a link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/program.h"
#include "app_test_support.h"
#include "support/scripted_input.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::ScriptedInput;
using test::TempDir;
using testing::screenRows;

TEST(StartFiles, AHugeCnfIsAFileErrorNotAnAbort) {
    TempDir dir;
    const std::string cnf = dir.at("KISS.CNF");
    const int fd = ::open(cnf.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{4} << 30), 0) << "a sparse file of 4 GiB";
    ::close(fd);
    ScriptedInput keys;
    Program program(dir.path(), &keys);
    EXPECT_EQ(program.run({}), 1);
    const auto rows = screenRows(program.console().screen());
    EXPECT_EQ(rows[2], "KISS.CNFを読み込み中");
    EXPECT_EQ(rows[3], "ファイルエラーです。");
}

TEST(StartFiles, AReadOnlyCnfBehindALinkIsReadWithoutChangingAnyMode) {
    TempDir outside, dir;
    outside.write("REAL.CNF", "#0\tA.CEL : 0 ;x\r\n");
    const std::string real = outside.at("REAL.CNF");
    ::chmod(real.c_str(), 0444);
    std::filesystem::create_symlink(real, dir.at("KISS.CNF"));
    struct stat before {};
    ::stat(real.c_str(), &before);
    ScriptedInput keys;
    Program program(dir.path(), &keys);
    EXPECT_EQ(program.run({}), 3);
    EXPECT_EQ(program.set().count(0), 1);
    struct stat st {};
    ::stat(real.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(st.st_ctim.tv_sec, before.st_ctim.tv_sec);
    EXPECT_EQ(st.st_ctim.tv_nsec, before.st_ctim.tv_nsec) << "not even changed and set back";
    ::chmod(real.c_str(), 0644);
}

}  // namespace
}  // namespace quillon
