// The fatal exit and the quit procedure: what they write, what they leave, how the run ends.
#include "app/exits.h"

#include <gtest/gtest.h>

#include "app/app_texts.h"
#include "app/console_report.h"
#include "app_test_support.h"
#include "kiss/cnf_writer.h"
#include "kiss/set_model.h"
#include "platform/catalog/catalog.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/console_port.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/run_control.h"
#include "support/cel_rows.h"
#include "support/scripted_input.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::addCel;
using test::ScriptedInput;
using test::TempDir;
using testing::screenRows;

TEST(FatalExit, WritesTheMessageOnItsOwnLineAndEndsWithOne) {
    RunControl run;
    ConsolePort console(run);
    GraphicsPort graphics;
    ASSERT_TRUE(graphics.open());
    console.setScreenMode(ScreenMode::editing);
    // Leaves the cursor in the middle of a line, to show where the message begins and that just
    // one line end follows it.
    console.write("abc");
    fatalExit(console, cp932::fromUtf8("カレントディレクトリ内にCNF fileが見つかりません。"));
    // fatalExit returns to its caller; the end of the run is recorded in the RunControl, together
    // with the exit code.
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.exitCode(), 1);
    const auto rows = screenRows(console.screen());
    EXPECT_EQ(rows[0], "abcカレントディレクトリ内にCNF fileが見つかりません。");
    // The cursor counts from 1 while the rows vector counts from 0, so row 2 is the line just
    // below rows[0].
    EXPECT_EQ(console.screen().cursorRow(), 2);
    EXPECT_EQ(console.screen().cursorColumn(), 1);
    // Nothing else: the graphics screen stays open, the function-key row hidden.
    EXPECT_TRUE(graphics.isOpen());
    EXPECT_FALSE(console.screen().functionRowShown());
}

TEST(FatalExit, AnEmptyMessageShowsTheUsageText) {
    RunControl run;
    ConsolePort console(run);
    fatalExit(console, "");
    EXPECT_EQ(run.exitCode(), 1);
    const auto rows = screenRows(console.screen());
    const auto usage = usageLinesUtf8();
    // Stops the test on a wrong count, because the loop below uses the count to index the screen's
    // rows.
    ASSERT_EQ(usage.size(), 21u);
    for (std::size_t i = 0; i < usage.size(); ++i) {
        EXPECT_EQ(rows[i], std::string(usage[i])) << "row " << i + 1;
    }
    // The 21 usage lines fill rows 1 to 21, and the last line end puts the cursor on row 22.
    EXPECT_EQ(console.screen().cursorRow(), 22);
}

TEST(AppTexts, EveryTextConvertsWithoutLossAndKeepsItsWidth) {
    for (std::string_view t : appMsgUtf8()) {
        std::string out;
        EXPECT_TRUE(cp932::fromUtf8Exact(t, out)) << t;
    }
    // The usage text's columns line up: every character of the half-width
    // katakana is one byte, so line 4 and line 7 put their Japanese at column 31.
    const Catalog japanese;
    // The usage lines as the catalog gives them in CP932, to be compared byte for byte with the
    // converted UTF-8 table.
    const auto& usage = usageLines(japanese);
    for (std::size_t i = 0; i < usageLinesUtf8().size(); ++i) {
        std::string out;
        EXPECT_TRUE(cp932::fromUtf8Exact(usageLinesUtf8()[i], out)) << i;
        EXPECT_EQ(out, usage[i]);
        // In CP932 a half-width character is one byte and a full-width one two, so the byte count
        // is also the width in columns.
        EXPECT_LE(out.size(), 80u) << "line " << i + 1 << " must fit the screen";
    }
    // The first 30 bytes fill columns 1 to 30, so index 30, checked next, is column 31. A change
    // in the length of this part would shift the Japanese text out of its column.
    EXPECT_EQ(usage[3].substr(0, 30), "   [mode] : \x96\xb3\x8e\x77\x92\xe8 ; Defult   ");
    EXPECT_EQ(static_cast<unsigned char>(usage[3][30]), 0xB6);  // half-width "ｶ"
    EXPECT_EQ(bannerDate().find('['), 45u);
    EXPECT_EQ(bannerTitle(), "**********  Quillon  ver.0.01   **********");
}

// A set with one cel, ready to be written, in a temporary directory.
struct QuitFixture {
    // The order of the members matters, because they are built from top to bottom: the console
    // needs run, the report needs the console, files needs the directory, and the writer needs the
    // set, the report and files.
    TempDir dir;
    RunControl run;
    ConsolePort console{run};
    ConsoleReport report{console};
    GraphicsPort graphics;
    DosFiles files{dir.path()};
    SetModel set;
    CnfWriter writer{set, report, files};

    // The console is given a pointer to the keys, so they must outlive the fixture; the tests
    // declare them before it.
    explicit QuitFixture(ScriptedInput& keys) {
        console.setInputSource(&keys);
        // This mode, the hidden cursor and the open graphics screen are the state that quitting
        // has to undo. The tests check each of them afterwards.
        console.setScreenMode(ScreenMode::editing);
        console.showCursor(false);
        graphics.open();
        set.cnfOutputName = "OUT.CNF";
        set.saveAllowed = true;
        addCel(set, {"A.CEL", 0});
        // The editor leaves a window of its own behind.
        console.setWindow(3, 3, 40, 10);
    }
    // Separate from the constructor, so that a test can first change the set or the folder.
    void quit() {
        QuitServices s{console, graphics, set, writer};
        quitProgram(s);
    }
};

// One key pressed at the save question, and whether the file must exist afterwards.
struct AnswerCase {
    const char* what;
    const char* keys;
    bool saves;
};

// Cases print as their description.
using test::PrintTo;

class QuitAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(QuitAnswer, SavesUnlessNAndRestoresTheConsole) {
    const AnswerCase& c = GetParam();
    ScriptedInput keys(c.keys);
    QuitFixture f(keys);
    f.quit();
    // Only N and n prevent the save. RETURN, ESC and a function key count as yes, so a stray key
    // does not lose the work.
    EXPECT_EQ(f.dir.exists("OUT.CNF"), c.saves) << c.what;
    EXPECT_TRUE(f.run.ended());
    EXPECT_EQ(f.run.exitCode(), 0);
    EXPECT_FALSE(f.graphics.isOpen());
    EXPECT_TRUE(f.console.screen().functionRowShown());
    EXPECT_TRUE(f.console.screen().cursorShown());
    // Quitting also empties the set, whether or not it was saved.
    EXPECT_EQ(f.set.entriesOwned(), 0u);
    EXPECT_TRUE(f.set.columns[0].empty());
    const auto rows = screenRows(f.console.screen());
    // The banner stands at the very top of the screen although the fixture left a smaller window
    // set, so the window has to be reset before anything is written.
    EXPECT_EQ(rows[0], std::string(bannerTitle()));
    EXPECT_EQ(rows[1], std::string(bannerDate()));
    EXPECT_EQ(rows[2], "");
    // Tests only the start of the row, because more may follow the question on the same line.
    EXPECT_EQ(rows[3].rfind("編集データをセーブしますか？[Y/N]", 0), 0u) << rows[3];
}

INSTANTIATE_TEST_SUITE_P(Keys, QuitAnswer,
                         ::testing::Values(AnswerCase{"N", "N", false}, AnswerCase{"n", "n", false},
                                           AnswerCase{"Y", "Y", true}, AnswerCase{"y", "y", true},
                                           AnswerCase{"RETURN", "<RET>", true},
                                           AnswerCase{"ESC", "<ESC>", true},
                                           AnswerCase{"F1", "<F1>", true}),
                         testing::caseName<AnswerCase>);

// A save at quit that cannot write ends with exit code 4, never 0; a run
// whose set may not be saved or an N still ends with 0.
TEST(QuitProgram, AFailedSaveEndsWithItsOwnExitCode) {
    // Two things vary besides the key: whether the output can be written and whether saving is
    // allowed at all.
    struct Case {
        const char* what;
        const char* keys;
        bool outputIsAFolder;
        bool saveAllowed;
        int exitCode;
    };
    // Code 4 needs all three together: the answer is yes, saving is allowed and the write fails.
    // With N, or with saving not allowed, no write is tried, so the folder in the way does no harm
    // and the code is 0.
    const Case cases[] = {
        {"Y, the output is a folder", "Y", true, true, 4},
        {"N, the output is a folder", "N", true, true, 0},
        {"Y, saving not allowed", "Y", true, false, 0},
        {"Y, written", "Y", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedInput keys(c.keys);
        QuitFixture f(keys);
        // A folder with the output's name is a simple way to make the write fail.
        if (c.outputIsAFolder) std::filesystem::create_directory(f.dir.at("OUT.CNF"));
        f.set.saveAllowed = c.saveAllowed;
        f.quit();
        EXPECT_EQ(f.run.exitCode(), c.exitCode);
        EXPECT_TRUE(f.console.screen().functionRowShown())
            << "the console is restored all the same";
        // Where a folder stood it must still be there; in the last case the name belongs to a
        // written file, or at least not to a folder.
        EXPECT_EQ(std::filesystem::is_directory(f.dir.at("OUT.CNF")), c.outputIsAFolder);
    }
}

TEST(QuitProgram, ARunThatEndsAtTheQuestionWritesNothing) {
    // An empty script, so the question gets no key at all. That is not the same as a key other
    // than N, which would save.
    ScriptedInput keys;
    QuitFixture f(keys);
    f.quit();
    EXPECT_FALSE(f.dir.exists("OUT.CNF"));
    // The code for input that ran out must survive the quit procedure and not be turned into 0.
    EXPECT_EQ(f.run.exitCode(), 3);
}

}  // namespace
}  // namespace quillon
