// A whole program run by the headless front end over a key script.
#include <gtest/gtest.h>

#include <sstream>

#include "app/program.h"
#include "platform/front_ends/headless_front_end.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::TempDir;

TEST(HeadlessFrontEnd, AWholeProgramRunsOnAScript) {
    TempDir dir;
    Program program(dir.path());
    std::ostringstream out, err;
    // Works on the program's own screen and graphics, so the program has to exist first and
    // outlive it. String streams take the place of standard output and error.
    HeadlessFrontEnd frontEnd(program.runControl(), program.console().screen(), program.graphics(),
                              nullptr, {}, "", out, err);
    ASSERT_TRUE(frontEnd.start());
    program.setInputSource(&frontEnd);
    // Help ends the run with 1 before a key is needed.
    EXPECT_EQ(program.run({"-h"}), 1);
    frontEnd.finish();
    // Position 0 means that the banner is the first thing printed.
    EXPECT_EQ(out.str().rfind("**********  Quillon  ver.0.01   **********\n", 0), 0u);
    EXPECT_NE(out.str().find("QLON.EXE {- or /}[mode]"), std::string::npos);
}

}  // namespace
}  // namespace quillon
