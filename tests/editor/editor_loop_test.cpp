// The editor's set-up, its loop, quit and save, run in-process over a temporary directory.
#include "editor_rig.h"

namespace quillon::test {
namespace {

const std::string kBlank;

// Set-up: state, columns and the first screen, with the KCF file found.
TEST(EditorSetUp, StartsOnTheFirstCelWithEveryStartValue) {
    EditorRig rig(plainCels(3));
    rig.set.columns[0].last = nullptr;  // the set-up finds the last entry itself
    rig.state.colorSet = 5;
    rig.state.keyword = "OLD";
    rig.state.markSlot[0][2] = rig.cels[1];
    EXPECT_EQ(rig.runKeys(""), EditorExit::runEnded);
    EXPECT_EQ(rig.set.columns[0].last, rig.cels[2]);
    EXPECT_EQ(rig.state.cursorEntry[0], rig.cels[0]);
    EXPECT_EQ(rig.state.cursorEntry[1], nullptr);
    EXPECT_TRUE(rig.set.saveAllowed);
    EXPECT_TRUE(rig.state.celChanged);
    EXPECT_EQ(rig.state.colorSet, 0);
    EXPECT_TRUE(rig.state.keyword.empty());
    EXPECT_EQ(rig.state.markSlot[0][2], nullptr);
    EXPECT_EQ(rig.state.setMemory, allSets);
    EXPECT_EQ(rig.state.brightnessDivisor, 2);
    EXPECT_EQ(trimmed(rig.row(8).substr(0, 37)), "      > #0              C00.CEL");
    EXPECT_EQ(trimmed(rig.row(25)).substr(0, 2), "RL");
    EXPECT_EQ(trimmed(rig.row(24)), kBlank);
    // Group 0 applied at half brightness: colour 9 is red 0, green 9, blue 6.
    EXPECT_EQ(rig.graphics.hardwareEntry(9), (Rgb4{0, 4, 3}));
}

// The KCF file at start: searched when the set names none, loaded, and each
// failure shown with its message, waiting for a key.
TEST(EditorSetUp, KcfFileSearchAndMessages) {
    struct Case {
        const char* what;
        std::string setKcf;
        std::vector<std::pair<std::string, std::string>> files;
        std::string expectedName;
        std::vector<std::string> messages;  // row 24 at each wait before the first screen
    };
    const std::string invalid = "が不正です。（存在しないor異常な形式） [push any key]";
    const std::vector<Case> cases = {
        {"first of the directory's KCF files",
         "",
         {{"B.KCF", kcfFile()}, {"A.KCF", kcfFile()}},
         "A.KCF",
         {}},
        {"none in the directory",
         "",
         {},
         "",
         {"KCFfileが見つかりません。 [push any key]", invalid}},
        {"named file too short",
         "BAD.KCF",
         {{"BAD.KCF", std::string(319, '\0')}},
         "BAD.KCF",
         {"BAD.KCF" + invalid}},
        {"named file missing",
         "NONE.KCF",
         {{"A.KCF", kcfFile()}},
         "NONE.KCF",
         {"NONE.KCF" + invalid}},
        {"name leaving the directory",
         "../A.KCF",
         {{"A.KCF", kcfFile()}},
         "../A.KCF",
         {"../A.KCF" + invalid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(1), false);
        rig.set.kcfName = c.setKcf;
        for (const auto& [name, bytes] : c.files) rig.dir.write(name, bytes);
        std::string keys;
        for (std::size_t i = 0; i < c.messages.size(); ++i) keys += "x";
        rig.runKeys(keys);
        EXPECT_EQ(rig.set.kcfName, c.expectedName);
        ASSERT_EQ(rig.feed.waits.size(), c.messages.size() + 1);
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(trimmed(rig.rowAtWait(i, 24)), c.messages[i]);
        }
        // The palette is applied only after a good load.
        const bool loaded = c.messages.empty();
        EXPECT_EQ(rig.graphics.hardwareEntry(9) == (Rgb4{0, 4, 3}), loaded);
        EXPECT_EQ(trimmed(rig.row(8).substr(0, 37)), "      > #0              C00.CEL");
    }
}

// F1: with cels in the right column no answer quits; otherwise only Y or y.
TEST(EditorQuit, AnswersAndTheRightColumn) {
    struct Case {
        const char* keys;
        EditorExit exit;
        std::size_t keysLeft;
    };
    const Case cases[] = {
        {"<F1>y", EditorExit::quit, 0},           {"<F1>Y<C-x>", EditorExit::quit, 1},
        {"<F1>n", EditorExit::runEnded, 0},       {"<F1><ESC>", EditorExit::runEnded, 0},
        {"<TAB>m<F1>y", EditorExit::runEnded, 0}, {"<TAB>m<F1>Y<C-x>", EditorExit::runEnded, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(3));
        EXPECT_EQ(rig.runKeys(c.keys), c.exit);
        EXPECT_EQ(rig.feed.keysLeft(), c.keysLeft);
        if (c.exit == EditorExit::runEnded) {
            EXPECT_EQ(trimmed(rig.row(24)), kBlank);
        }
    }
}

TEST(EditorQuit, MessagesShownWhileTheAnswerWaits) {
    EditorRig rig(plainCels(3));
    rig.runKeys("<F1>n<TAB>m<F1>y");
    // Waits: F1, its answer, TAB, m, F1, then the second answer.
    ASSERT_GE(rig.feed.waits.size(), 6u);
    EXPECT_EQ(trimmed(rig.rowAtWait(1, 24)), "本当に終了しますか？ [Y/N]");
    EXPECT_EQ(trimmed(rig.rowAtWait(5, 24)),
              "終了時には全てのセルデータを左列に移動して下さい。 [Y/N]");
}

// A special key answering a waiting message is consumed whole: F1's code
// 0x62 ("b", unsplit) never reaches the loop.
TEST(EditorLoop, SpecialKeyAnsweringAMessageIsConsumedWhole) {
    EditorRig rig(plainCels(3));
    rig.runKeys("<TAB>m<F1><F1><RET>");
    ASSERT_EQ(rig.names(1), (std::vector<std::string>{"C00.CEL"}));
    EXPECT_EQ(rig.cels[0]->objectNo, 0);
    EXPECT_EQ(trimmed(rig.rowAtWait(4, 24)), kBlank);
}

// F2: the first save turns the old file into the backup, the second save the first one.
TEST(EditorSave, TwoSavesKeepTheOriginalAsBackup) {
    EditorRig rig(plainCels(2));
    rig.dir.write("KISS.CNF", "old\r\n");
    rig.runKeys("<F2>d<F2>");
    const std::string cnf = rig.dir.read("KISS.CNF");
    EXPECT_EQ(rig.dir.read("KISS.BAK"), "old\r\n")
        << "the second save leaves the backup of the file the run began with";
    EXPECT_NE(cnf.find(";#0\tC00.CEL"), std::string::npos) << "the deleted cel as a comment line";
    EXPECT_EQ(trimmed(rig.row(24)), kBlank);
    // The message line between the keys: nothing waits after a good save.
    EXPECT_EQ(rig.feed.waits.size(), 4u);
}

// A save that cannot write keeps its message until a key is pressed.
TEST(EditorSave, FailedWriteWaitsForAKeyWithItsMessage) {
    EditorRig rig(plainCels(2));
    rig.files.failNextWriteAfter(0);
    rig.runKeys("<F2>x");
    ASSERT_EQ(rig.feed.waits.size(), 3u);
    EXPECT_EQ(trimmed(rig.rowAtWait(1, 24)),
              "ファイルエラーのため、CNF fileを出力できませんでした [push any key]");
    EXPECT_EQ(trimmed(rig.row(24)), kBlank);
    EXPECT_FALSE(rig.dir.exists("KISS.CNF"));
}

// A set without a screen size is saved with the default one, which the set
// then holds and the status panel shows once drawn again (HOME CLR), whether
// the file could be written or not.
TEST(EditorSave, AnEmptyScreenSizeIsSavedAndShownAsTheDefault) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the save fails" : "the save writes");
        EditorRig rig(plainCels(2));
        if (fails) rig.files.failNextWriteAfter(0);
        rig.runKeys(fails ? "<F2>x<HOME>" : "<F2><HOME>");
        EXPECT_EQ(rig.set.screenSize, "640,400");
        EXPECT_EQ(rig.row(16).substr(30, 19), "ScreenSize: 640,400");
        EXPECT_EQ(rig.dir.exists("KISS.CNF"), !fails);
        if (!fails) {
            EXPECT_NE(rig.dir.read("KISS.CNF").find("\r\n(640,400)\r\n"), std::string::npos);
        }
    }
}

// Keys with no command, and SHIFT+F keys but SHIFT+F9, change nothing.
TEST(EditorLoop, UnboundKeysChangeNothing) {
    EditorRig rig(plainCels(3));
    rig.runKeys("<C-x>");
    const std::string before = screenDumpText(rig.console.screen());
    EditorRig other(plainCels(3));
    other.runKeys("<C-x>,.<S-F1><S-F2><S-F3><S-F4><S-F5><S-F6><S-F7><S-F8><S-F10>xyz<C-b>");
    EXPECT_EQ(screenDumpText(other.console.screen()), before);
    EXPECT_EQ(other.state.cursorEntry[0], other.cels[1]);
    EXPECT_EQ(other.state.setMemory, allSets);
}

// Every loop and mode gives up at once when the run ends inside it, and
// whatever waited (a menu, a question, a typing, a message) leaves the screen
// as it stood during that last wait.
TEST(EditorLoop, RunEndingInsideEveryModeReturns) {
    for (const char* keys :
         {"<F3>",     "<F4>",     "<F4><F10>", "<F5>",  "<F6>",  "<HELP>",    "<HELP><F1>",
          "<F1>",     "c",        "r",         "s",     "b",     "f",         "<F3><F1>",
          "<F3><F2>", "<F3><F4>", "<C-k>",     "<C-q>", "<C-u>", "<F6><F10>", "<F4><F10><F1>"}) {
        SCOPED_TRACE(keys);
        EditorRig rig(plainCels(2));
        EXPECT_EQ(rig.runKeys(keys), EditorExit::runEnded);
        EXPECT_TRUE(rig.run.ended());
        ASSERT_FALSE(rig.feed.waits.empty());
        EXPECT_EQ(screenDumpText(rig.console.screen()), rig.feed.waits.back());
    }
}

}  // namespace
}  // namespace quillon::test
