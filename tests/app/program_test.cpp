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

// A run that ends at the question about a leftover file ends there: no CNF
// is read and no cel is looked for; answered, the start goes on.
TEST(Program, ARunEndingAtTheLeftoverQuestionReadsNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> args;
        const char* keys;
        int cels;  // in the left column afterwards
    };
    const Case cases[] = {
        {"a named CNF", {"KISS.CNF", "KISS.$$$"}, {"KISS.CNF"}, "", 0},
        {"a named CNF, declined", {"KISS.CNF", "KISS.$$$"}, {"KISS.CNF"}, "n", 1},
        {"the folder's CNF", {"KISS.CNF", "KISS.$$$"}, {}, "", 0},
        {"the folder's CNF, declined", {"KISS.CNF", "KISS.$$$"}, {}, "n", 1},
        {"a backup without its CNF", {"KISS.BAK", "A.CEL"}, {}, "", 0},
        {"a backup without its CNF, declined: the cels are scanned",
         {"KISS.BAK", "A.CEL"},
         {},
         "n",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        for (const std::string& name : c.files) {
            dir.write(name, name == "A.CEL"      ? std::string("\x01\x00\x01\x00\x10", 5)
                            : name == "KISS.$$$" ? "#0\tB.CEL : 0 ;other\r\n"
                                                 : "#0\tA.CEL : 0 ;x\r\n");
        }
        ScriptedInput keys(c.keys);
        Program program(dir.path(), &keys);
        EXPECT_EQ(program.run(c.args), 3) << "the keys are used up";
        EXPECT_EQ(program.set().count(0), c.cels);
        EXPECT_EQ(keys.waits.size(), std::string(c.keys).size() + 1);
    }
}

}  // namespace
}  // namespace quillon
