// The one key path: every read takes a whole key, and a close request of the window goes the way
// of the quit command from wherever the editor stands.
#include "editor_rig.h"

namespace quillon::test {
namespace {

// Everything a stray key could change: every cel, the editor state the keys
// reach, the message line and the function-key bar.
std::string snapshot(const EditorRig& rig) {
    std::string s;
    for (const CelEntry* e : rig.cels) {
        s += e->name.str() + " " + std::to_string(e->flags) + " " + std::to_string(e->objectNo) +
             " " + std::to_string(e->fixValue) + " [" + e->setFlags.str() + "] [" +
             e->comment.str() + "]\n";
    }
    const EditorState& st = rig.state;
    for (int c = 0; c < 2; ++c) {
        s += "column " + std::to_string(c) + ": " + std::to_string(rig.names(c).size()) +
             " cels, row " + std::to_string(st.cursorRow[c]) + ", block " +
             std::to_string(st.blockOn[c]) + ", cursor " + rig.cursorName(c) + ", marks";
        for (int k = 1; k <= 7; ++k) s += st.markSlot[c][k] == nullptr ? " -" : " +";
        s += "\n";
    }
    s += "active " + std::to_string(st.activeColumn) + ", corner " +
         std::to_string(st.displayCorner) + ", number keys " +
         std::to_string(static_cast<int>(st.numberKeyMode)) + ", colour set " +
         std::to_string(st.colorSet) + ", divisor " + std::to_string(st.brightnessDivisor) +
         ", text colour " + std::to_string(st.textColor) + ", memory [" + st.setMemory.str() +
         "], keyword [" + st.keyword.str() + "]\n";
    s += "kcf " + rig.set.kcfName.str() + ", size " + rig.set.screenSize.str() + ", outer " +
         rig.set.outerColor.str() + ", output " + rig.set.cnfOutputName.str() + "\n";
    s += "row 24: " + trimmed(rig.row(24)) + "\nrow 25: " + trimmed(rig.row(25)) + "\n";
    return s;
}

// Every read that takes one key (each prompt kind, CTRL+K, CTRL+Q, the
// start-up messages, the one-key menus) answered by special keys whose code
// is a command's letter or digit, by double-byte characters whose second
// byte is one, and by a plain byte: the answer is consumed whole, so nothing
// changes and no byte is left waiting.
TEST(KeyPath, EveryOneKeyReadConsumesTheWholeKey) {
    struct Read {
        const char* what;
        bool withKcf;
        std::string before, after;  // the keys around the answer
        bool menu;                  // function keys would be choices of the menu
    };
    const Read reads[] = {
        {"AnyKey: the rename failure", true, "r<C-y>a b.cel<RET>", "", false},
        {"YesNo: the quit question", true, "<F1>", "", false},
        {"CTRL+K", true, "<C-k>", "", false},
        {"CTRL+Q", true, "<C-q>", "", false},
        {"the first start-up message", false, "", "x", false},
        {"the second start-up message", false, "x", "", false},
        {"F3 menu", true, "<F3>", "", true},
        {"F4 menu", true, "<F4>", "", true},
        {"F5 menu", true, "<F5>", "", true},
    };
    // F3 is "d" (delete), F1 "b" (unsplit), ROLL UP/DOWN "6"/"7", INS "8",
    // DEL "9" (sets), cursor up ":", HELP "?"; ヅ ends in "d", ビ in "r"
    // (rename), ツ in "c" (comment), デ in "f" (fix value), Ｅ in "d".
    const std::vector<std::string> functionAnswers = {"<F3>", "<F1>", "<S-F9>"};
    const std::vector<std::string> answers = {"<ROLLUP>", "<ROLLDOWN>", "<INS>", "<DEL>",
                                              "<UP>",     "<HELP>",     "ヅ",    "ビ",
                                              "ツ",       "デ",         "Ｅ",    "x"};
    for (const Read& r : reads) {
        SCOPED_TRACE(r.what);
        EditorRig reference(plainCels(3), r.withKcf);
        if (!r.withKcf) reference.set.kcfName = "";  // both messages: none found, none loaded
        reference.runKeys(r.before + "x" + r.after);
        const std::string expected = snapshot(reference);
        std::vector<std::string> tried = answers;
        if (!r.menu) tried.insert(tried.end(), functionAnswers.begin(), functionAnswers.end());
        for (const std::string& answer : tried) {
            SCOPED_TRACE(answer);
            EditorRig rig(plainCels(3), r.withKcf);
            if (!r.withKcf) rig.set.kcfName = "";
            EXPECT_EQ(rig.runKeys(r.before + answer + r.after), EditorExit::runEnded);
            EXPECT_EQ(rig.feed.keysLeft(), 0u);
            EXPECT_FALSE(rig.console.keyboard().hasKey()) << "a byte of the answer waits";
            EXPECT_EQ(rig.feed.waits.size(), reference.feed.waits.size());
            EXPECT_EQ(snapshot(rig), expected);
        }
    }
}

// A double-byte character at the main level is one key and runs nothing,
// whatever its second byte.
TEST(KeyPath, DoubleByteCharactersAtTheMainLevelRunNothing) {
    EditorRig reference(plainCels(3));
    reference.runKeys("");
    for (const char* typed : {"ヅ", "ビ", "ツ", "デ", "Ｅ", "モ", "ａ", "表"}) {
        SCOPED_TRACE(typed);
        EditorRig rig(plainCels(3));
        rig.runKeys(typed);
        EXPECT_FALSE(rig.console.keyboard().hasKey());
        EXPECT_EQ(rig.feed.waits.size(), 2u) << "one wait for the character, one after it";
        EXPECT_EQ(snapshot(rig), snapshot(reference));
    }
}

const std::string kReallyQuit = "本当に終了しますか？ [Y/N]";

// A close request with a change not saved, from every place the editor can
// stand: the place is left as ESC leaves it (a typed text is not stored), the
// quit question comes up, and Y quits as F1 and Y do.
TEST(CloseRequest, FromEveryPlaceLeavesItAndAsksTheQuitQuestion) {
    struct Case {
        const char* where;
        std::string keys;  // after "d", which deletes C00.CEL (a change)
    };
    const Case cases[] = {
        {"main level", ""},
        {"comment input", "<C-x>c<C-y>abc"},
        {"rename input", "<C-x>r<C-y>new.cel"},
        {"F3 menu", "<F3>"},
        {"screen size input", "<F3><F1><C-y>1,1"},
        {"F4 menu", "<F4>"},
        {"position menu", "<F4><F10>"},
        {"position input", "<F4><F10><F1><C-y>5,5"},
        {"F5 menu", "<F5>"},
        {"F6 mode", "<F6>"},
        {"keyword input", "<F6><F10>12"},
        {"help mode", "<HELP>"},
        {"help page", "<HELP><F1>"},
        {"CTRL+K", "<C-k>"},
        {"CTRL+Q", "<C-q>"},
        {"AnyKey message", "<C-x>r<C-y>a b.cel<RET>"},
        {"the quit question of F1", "<F1>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EditorRig rig(plainCels(3));
        rig.dir.write("C01.CEL", "one");
        EXPECT_EQ(rig.runKeys("d" + c.keys + "<CLOSE>Y"), EditorExit::quit);
        EXPECT_FALSE(rig.run.ended());
        ASSERT_FALSE(rig.feed.waits.empty());
        EXPECT_EQ(trimmed(rig.rowAtWait(rig.feed.waits.size() - 1, 24)), kReallyQuit);
        EXPECT_EQ(trimmed(rig.row(25)).substr(0, 2), "RL") << "every menu left";
        EXPECT_TRUE(rig.cels[0]->isDeleted());
        for (const CelEntry* e : rig.cels) {
            EXPECT_TRUE(e->comment.empty());
            EXPECT_EQ(e->name.str().substr(0, 1), "C");
        }
        EXPECT_EQ(rig.set.screenSize, "");
        EXPECT_EQ(rig.set.positions.at(0, 0), "*");
        EXPECT_TRUE(rig.dir.exists("C01.CEL"));
        EXPECT_TRUE(rig.state.keyword.empty());
    }
}

// What a close request does by what there is to lose and what stands: a
// second close while the quit questions are up ends the run at once, as does
// a close with nothing to lose; N to the question goes back to editing.
TEST(CloseRequest, EndsAtOnceWithNothingToLoseOrWhenRepeated) {
    struct Case {
        const char* what;
        std::string keys;
        EditorExit exit;
        int exitCode;  // of the run, when it ended
        std::size_t keysLeft;
    };
    const Case cases[] = {
        {"nothing changed", "<CLOSE>x", EditorExit::runEnded, exit_code::stopKey, 1},
        {"saved since the change", "d<F2><CLOSE>x", EditorExit::runEnded, exit_code::stopKey, 1},
        {"a change undone", "du<CLOSE>x", EditorExit::runEnded, exit_code::stopKey, 1},
        {"a typed text not yet stored", "c<C-y>abc<CLOSE>x", EditorExit::runEnded,
         exit_code::stopKey, 1},
        {"closed again at the question", "d<CLOSE><CLOSE>x", EditorExit::runEnded,
         exit_code::stopKey, 1},
        {"closed again from a menu at the question", "d<F3><CLOSE><CLOSE>x", EditorExit::runEnded,
         exit_code::stopKey, 1},
        {"N goes back to editing", "d<CLOSE>nu<CLOSE>x", EditorExit::runEnded, exit_code::stopKey,
         1},
        {"N, then the script ends", "d<CLOSE>n", EditorExit::runEnded, exit_code::scriptUsedUp, 0},
        {"cels in the right column: the message, then a close ends", "<TAB>m<CLOSE><CLOSE>x",
         EditorExit::runEnded, exit_code::stopKey, 1},
        {"cels in the right column: the message answered", "<TAB>m<CLOSE>x<F1>y",
         EditorExit::runEnded, exit_code::scriptUsedUp, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(3));
        EXPECT_EQ(rig.runKeys(c.keys), c.exit);
        EXPECT_TRUE(rig.run.ended());
        EXPECT_EQ(rig.run.exitCode(), c.exitCode);
        EXPECT_EQ(rig.feed.keysLeft(), c.keysLeft);
    }
}

// A close at a start-up message with nothing to lose ends the run at once.
TEST(CloseRequest, AtAStartUpMessageEndsAtOnce) {
    EditorRig rig(plainCels(3), false);
    rig.set.kcfName = "";
    EXPECT_EQ(rig.runKeys("<CLOSE>x"), EditorExit::runEnded);
    EXPECT_EQ(rig.run.exitCode(), exit_code::stopKey);
    EXPECT_EQ(trimmed(rig.rowAtWait(0, 24)), "KCFfileが見つかりません。 [push any key]");
}

}  // namespace
}  // namespace quillon::test
