// Exit codes of the whole launch that tell a failure: a dump that cannot be written, a key script
// that is a folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/launcher.h"
#include "app_test_support.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::TempDir;

// Standard output and standard error captured while the object lives.
class Captured {
  public:
    Captured() : out_(std::cout.rdbuf(outText_.rdbuf())), err_(std::cerr.rdbuf(errText_.rdbuf())) {}
    ~Captured() {
        std::cout.rdbuf(out_);
        std::cerr.rdbuf(err_);
    }
    std::string err() const { return errText_.str(); }

  private:
    std::ostringstream outText_, errText_;
    std::streambuf* out_;
    std::streambuf* err_;
};

TEST(LaunchExit, FailuresAreNeverReportedAsSuccess) {
    TempDir dir;
    dir.write("keys.txt", "");
    std::filesystem::create_directory(dir.at("folder"));
    const std::string keys = "--keys=" + dir.at("keys.txt");
    const std::string nowhere = dir.at("missing/dump");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string message;  // on standard error
    };
    // "-h" ends the run with the usage text (1) without reading a key or a file.
    const std::vector<Case> cases = {
        {"the help, dumped", {keys, "--screen-dump=" + dir.at("s.txt"), "-h"}, 1, ""},
        {"a screen dump into a missing folder",
         {keys, "--screen-dump=" + nowhere + ".txt", "-h"},
         5,
         "cannot write the screen dump"},
        {"a graphics dump into a missing folder",
         {keys, "--graphics-dump=" + nowhere + ".png", "-h"},
         5,
         "cannot write the graphics dump"},
        {"a key script that is a folder",
         {"--keys=" + dir.at("folder"), "-h"},
         2,
         "cannot read the key script " + dir.at("folder") + " (it is a folder)"},
        {"a key script that is missing",
         {"--keys=" + dir.at("none"), "-h"},
         2,
         "cannot read the key script"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Captured captured;
        const int code = launch(c.args);
        const std::string err = captured.err();
        EXPECT_EQ(code, c.exitCode) << err;
        if (!c.message.empty()) {
            EXPECT_NE(err.find(c.message), std::string::npos) << err;
        }
    }
}

}  // namespace
}  // namespace quillon
