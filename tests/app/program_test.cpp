// Whole runs of the program in one process: the driver error, and runs that do not share state.
#include "app/program.h"

#include <gtest/gtest.h>

#include "app/app_texts.h"
#include "app_test_support.h"
#include "support/scripted_input.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::ScriptedInput;
using test::TempDir;
using testing::screenRows;

TEST(Program, AGraphicsDriverThatFailsEndsTheRunBeforeTheBanner) {
    TempDir dir;
    Program program(dir.path());
    program.graphics().setOpenFails(true);
    EXPECT_EQ(program.run({"-h"}), 1);
    const auto rows = screenRows(program.console().screen());
    EXPECT_EQ(rows[0], "BGI driver Error");
    EXPECT_EQ(rows[1], "");
    // The console stays in the program's mode: 25 lines, function-key row hidden.
    EXPECT_EQ(program.console().screen().screenMode(), ScreenMode::editing);
    EXPECT_FALSE(program.console().screen().functionRowShown());
    EXPECT_EQ(program.editorState().textColor, 15);
}

TEST(Program, RunsInOneProcessShareNothing) {
    TempDir first, second;
    first.write("A.CNF", "");
    second.write("B.CEL", std::string("\x01\x00\x01\x00\x10", 5));
    ScriptedInput noKeys;

    Program a(first.path(), &noKeys);
    EXPECT_EQ(a.run({"-e"}), 3) << "A.CNF is read and the editor waits for a key";
    EXPECT_EQ(a.set().cnfInputName, "A.CNF");

    Program b(second.path(), &noKeys);
    EXPECT_EQ(b.run({"-e"}), 1) << "no CNF in the second directory";
    EXPECT_EQ(screenRows(b.console().screen())[2],
              "カレントディレクトリ内にCNF fileが見つかりません。");
    EXPECT_TRUE(b.set().cnfInputName.empty());
    EXPECT_TRUE(b.graphics().isOpen()) << "the fatal exit leaves the graphics screen open";

    Program c(second.path(), &noKeys);
    EXPECT_EQ(c.run({"-@", "-_"}), 3) << "Default mode scans the cels";
    EXPECT_EQ(c.set().cnfOutputName, "KISS.CNF");
    EXPECT_TRUE(c.startOptions().ignoreHidden);
    EXPECT_FALSE(c.startOptions().splitUnderscoreCels);
    EXPECT_EQ(c.set().count(0), 1);
}

}  // namespace
}  // namespace quillon
