// The commands on the cursor cel: rename on disk, split, unsplit, fix value, delete, comment, sets,
// positions.
#include "editor_rig.h"

namespace quillon::test {
namespace {

const std::string kRenameFailed = "リネームに失敗しました。 [push any key]";

// Rename moves the file and then the entry; anything the file system refuses,
// and any name that would leave the current directory, fails with the message
// and leaves both the entry and the disk as they were.
TEST(RenameCel, SuccessFailureAndRefusedNames) {
    struct Case {
        const char* what;
        std::string keys;
        std::string cursorName;  // the cel's name afterwards
        bool failed;
    };
    const std::vector<Case> cases = {
        {"small letters become capitals", "r<C-y>hat.cel<RET>", "HAT.CEL", false},
        {"by the cel menu", "<F4><F1><C-y>x.cel<RET>", "X.CEL", false},
        {"an existing file is never replaced", "r<C-y>c01.cel<RET>x", "C00.CEL", true},
        {"the same name changes nothing", "r<RET>", "C00.CEL", false},
        {"a parent directory", "r<C-y>../X.CEL<RET>x", "C00.CEL", true},
        {"a sub-directory", "r<C-y>SUB/X.CEL<RET>x", "C00.CEL", true},
        {"a backslash", "r<C-y>SUB\\X.CEL<RET>x", "C00.CEL", true},
        {"a drive", "r<C-y>A:X.CEL<RET>x", "C00.CEL", true},
        {"dot dot alone", "r<C-y>..<RET>x", "C00.CEL", true},
        {"an empty name", "r<C-y><RET>x", "C00.CEL", true},
        // Names DOS refuses: the disk is left alone.
        {"a blank", "r<C-y>a b.cel<RET>x", "C00.CEL", true},
        {"a star", "r<C-y>a*.cel<RET>x", "C00.CEL", true},
        {"a question mark", "r<C-y>a?.cel<RET>x", "C00.CEL", true},
        {"two dots", "r<C-y>x.y.z<RET>x", "C00.CEL", true},
        {"a base of ten", "r<C-y>abcdefghij.c<RET>x", "C00.CEL", true},
        {"a device", "r<C-y>nul<RET>x", "C00.CEL", true},
        {"a device with an extension", "r<C-y>con.cel<RET>x", "C00.CEL", true},
        {"no base", "r<C-y>.cel<RET>x", "C00.CEL", true},
        {"eight and three", "r<C-y>abcdefgh.cel<RET>", "ABCDEFGH.CEL", false},
        {"ESC", "r<C-y>y.cel<ESC>", "C00.CEL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(3));
        rig.dir.write("C00.CEL", "zero");
        rig.dir.write("C01.CEL", "one");
        std::filesystem::create_directory(rig.dir.path() / "SUB");
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.cels[0]->name, c.cursorName);
        EXPECT_EQ(rig.shownOnMessageLine(kRenameFailed), c.failed);
        EXPECT_EQ(rig.dir.read("C01.CEL"), "one");
        if (c.cursorName != "C00.CEL") {
            EXPECT_EQ(rig.dir.read(c.cursorName), "zero");
            EXPECT_FALSE(rig.dir.exists("C00.CEL"));
        } else {
            EXPECT_EQ(rig.dir.read("C00.CEL"), "zero");
        }
        EXPECT_FALSE(rig.dir.exists("SUB/X.CEL"));
        EXPECT_FALSE(std::filesystem::exists(rig.dir.path().parent_path() / "X.CEL"));
        EXPECT_EQ(trimmed(rig.row(24)), "");
        EXPECT_EQ(trimmed(rig.row(18).substr(0, 26)), "    CELfile: " + c.cursorName);
    }
}

// A cel whose own name leaves the directory (from someone's CNF), and a cel
// without a file: the rename fails and nothing on disk moves.
TEST(RenameCel, UnsafeOrMissingSourceFails) {
    for (const char* name : {"../OUT.CEL", "SUB/IN.CEL", "NOFILE.CEL"}) {
        SCOPED_TRACE(name);
        EditorRig rig({{name, 0}});
        std::filesystem::create_directory(rig.dir.path() / "SUB");
        rig.dir.write("SUB/IN.CEL", "in");
        rig.runKeys("r<C-y>new.cel<RET>x");
        EXPECT_EQ(rig.cels[0]->name, name);
        EXPECT_TRUE(rig.shownOnMessageLine(kRenameFailed));
        EXPECT_FALSE(rig.dir.exists("NEW.CEL"));
        EXPECT_EQ(rig.dir.read("SUB/IN.CEL"), "in");
    }
}

// The object-number commands and the fix value, by letter and keypad keys
// and by the cel menu; the cursor is on cel `at`.
TEST(NumberCommands, SplitUnsplitAndFixValue) {
    struct Case {
        const char* what;
        int at;
        const char* keys;
        std::uint16_t objectNo;
        bool split;
        int head;  // index of the group head, -1 for none
        std::uint32_t fix;
    };
    const Case cases[] = {
        {"split joins the first cel with the number", 2, "s<C-y>0<RET>", 0, true, 0, 0},
        {"keypad /", 2, "/<C-y>1<RET>", 1, true, 1, 0},
        {"cel menu F4", 2, "<F4><F4><C-y>1<RET>", 1, true, 1, 0},
        {"the first cel with its own number", 0, "S<RET>", 0, true, 0, 0},
        {"a number no other cel has: its own group", 1, "s<C-y>9<RET>", 9, true, 1, 0},
        {"too large a number is held at 65535", 1, "s<C-y>99999<RET>", 65535, true, 1, 0},
        {"not a number gives 0", 1, "s<C-y>x<RET>", 0, true, 0, 0},
        {"ESC changes nothing", 1, "s<C-y>0<ESC>", 1, false, -1, 0},
        {"unsplit takes the offered 128", 3, "b<RET>", 128, false, 0, 0},
        {"unsplit by keypad *", 3, "*<C-y>4<RET>", 4, false, 0, 0},
        {"unsplit by the cel menu", 3, "<F4><F5><RET>", 128, false, 0, 0},
        {"fix value", 1, "f<C-y>12<RET>", 1, false, -1, 12},
        // Fix values take the 32 bits of the cel line, as wide as the file allows.
        {"fix value by the cel menu", 1, "<F4><F6><C-y>70000<RET>", 1, false, -1, 70000},
        {"a fix value beyond 32 bits is held at their top", 1, "f<C-y>99999999999<RET>", 1, false,
         -1, 4294967295u},
        {"a negative fix value is 0", 4, "f<C-y>-5<RET>", 3, false, -1, 0},
        {"fix value x is 0", 4, "F<C-y>x<RET>", 3, false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig({{"A.CEL", 0},
                       {"B.CEL", 1},
                       {"C.CEL", 2},
                       {"D.CEL", 0, CelFlag::splitMember, 0},
                       {"E.CEL", 3}});
        rig.cels[4]->fixValue = 7;
        std::string keys;
        for (int i = 0; i < c.at; ++i) keys += "<C-x>";
        rig.runKeys(keys + c.keys);
        const CelEntry* cel = rig.cels[static_cast<std::size_t>(c.at)];
        EXPECT_EQ(cel->objectNo, c.objectNo);
        EXPECT_EQ(cel->isSplitMember(), c.split);
        EXPECT_EQ(cel->groupHead,
                  c.head < 0 ? nullptr : rig.cels[static_cast<std::size_t>(c.head)]);
        EXPECT_EQ(cel->fixValue, c.fix);
        EXPECT_EQ(trimmed(rig.row(24)), "");
        for (int s = 0; s < PositionTable::sets; ++s) {
            for (int o = 0; o < PositionTable::objects; ++o)
                ASSERT_EQ(rig.set.positions.at(o, s), "*");
        }
    }
}

// A split in the right column looks for the number in the left column only.
TEST(NumberCommands, SplitInTheRightColumnSearchesTheLeftColumn) {
    EditorRig rig({{"A.CEL", 0}, {"B.CEL", 1}, {"C.CEL", 2}});
    rig.runKeys("<C-x><C-x><TAB>ms<C-y>2<RET>");
    EXPECT_EQ(rig.cels[2]->objectNo, 2);
    EXPECT_TRUE(rig.cels[2]->isSplitMember());
    EXPECT_EQ(rig.cels[2]->groupHead, nullptr)
        << "its own number no longer lies in the left column";
    EditorRig other({{"A.CEL", 0}, {"B.CEL", 1}, {"C.CEL", 2}});
    other.runKeys("<C-x><C-x><TAB>ms<C-y>1<RET>");
    EXPECT_EQ(other.cels[2]->groupHead, other.cels[1]);
}

TEST(FlagCommands, DeleteUndeleteAndTheList) {
    struct Case {
        const char* keys;
        bool deleted;
    };
    const Case cases[] = {{"d", true},        {"D", true},          {"-", true},
                          {"<F4><F2>", true}, {"du", false},        {"dU", false},
                          {"d+", false},      {"d<F4><F3>", false}, {"<F4><F8>", false},
                          {"<F4><F9>", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(2));
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.cels[0]->isDeleted(), c.deleted);
        EXPECT_EQ(trimmed(rig.row(8).substr(0, 37)), c.deleted
                                                         ? "      >(#0              C00.CEL     )"
                                                         : "      > #0              C00.CEL");
        EXPECT_EQ(rig.row(25).rfind("RL   終了", 0), 0u);
    }
}

TEST(CommentCommand, StoredFromEveryKeyAndShownInThePanel) {
    const std::string sixty(60, 'k');
    struct Case {
        std::string keys;
        std::string comment;
    };
    const std::vector<Case> cases = {
        {"c<C-y>hello<RET>", "hello"},       {"C<C-y>a<RET>", "a"},
        {"<SPC><C-y>b<RET>", "b"},           {"=<C-y>c<RET>", "c"},
        {"<F4><F7><C-y>d<RET>", "d"},        {"c<C-y>e<ESC>", "old"},
        {"c<C-y>" + sixty + "<RET>", sixty}, {"c<C-y>赤い帽子<RET>", "赤い帽子"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(2));
        rig.cels[0]->comment = "old";
        rig.runKeys(c.keys);
        EXPECT_EQ(cp932::toUtf8(rig.cels[0]->comment), c.comment);
        EXPECT_EQ(trimmed(rig.row(22)), "    Comment: " + c.comment);
        EXPECT_EQ(trimmed(rig.row(24)), "");
    }
}

// The digit keys by number-key mode, and the set-combination memory.
TEST(SetCommands, DigitKeysAndTheMemory) {
    struct Case {
        const char* keys;
        const char* cel0;
        const char* cel1;
        const char* memory;
        int mode;
    };
    const Case cases[] = {
        {"0", "  1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", 1},
        {"00", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", 1},
        {"97", "0 1 2 3 4 5 6   8   ", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", 1},
        {"<F8>3", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", 2},
        {"<F8><F8>3", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", 3},
        {"<S-HOME><S-HOME><S-HOME>3", "0 1 2   4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ",
         "0 1 2 3 4 5 6 7 8 9 ", 1},
        {"135<S-F9><C-x><F9>", "0   2   4   6 7 8 9 ", "0   2   4   6 7 8 9 ",
         "0   2   4   6 7 8 9 ", 1},
        {"1<F9>", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", 1},
        {"<C-f>1<F9><S-F9>", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ", "0 1 2 3 4 5 6 7 8 9 ",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(2));
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.cels[0]->setFlags, c.cel0);
        EXPECT_EQ(rig.cels[1]->setFlags, c.cel1);
        EXPECT_EQ(rig.state.setMemory, c.memory);
        EXPECT_EQ(static_cast<int>(rig.state.numberKeyMode), c.mode);
        EXPECT_EQ(rig.cells(25, 41, 41), std::string(1, " SP-"[c.mode]));
    }
}

// Flags shorter than 20 characters (from a hand-written CNF) still toggle.
TEST(SetCommands, ShortFlagsAreFilledBeforeToggling) {
    EditorRig rig({{.name = "A.CEL", .objectNo = 0, .sets = "0 1"}});
    rig.runKeys("9");
    EXPECT_EQ(rig.cels[0]->setFlags, "0 1               9 ");
}

// F4, F10: F1-F10 choose the set, other keys are ignored, ESC ends.
TEST(PositionCommands, EditBySetUntilEsc) {
    EditorRig rig(plainCels(3));
    rig.runKeys(
        "<C-x><F4><F10><UP><DOWN>a<RET><F3><C-y>12,35<RET><F10><C-y>1,1<RET><F1><ESC><ESC>");
    EXPECT_EQ(rig.set.positions.at(1, 2), "12,35");
    EXPECT_EQ(rig.set.positions.at(1, 9), "1,1");
    EXPECT_EQ(rig.set.positions.at(1, 0), "*");
    EXPECT_EQ(rig.set.positions.at(0, 2), "*");
    EXPECT_EQ(rig.row(25).rfind("RL   終了", 0), 0u);
    EXPECT_EQ(trimmed(rig.row(24)), "");
    bool prompt = false, choose = false;
    for (std::size_t i = 0; i < rig.feed.waits.size(); ++i) {
        prompt =
            prompt || rig.rowAtWait(i, 24).rfind("セット 2 の座標を入力して下さい。  *", 0) == 0;
        choose = choose ||
                 trimmed(rig.rowAtWait(i, 24)) == "編集するセット番号をﾌｧﾝｸｼｮﾝｷｰで指定して下さい。";
    }
    EXPECT_TRUE(prompt);
    EXPECT_TRUE(choose);
    EXPECT_EQ(rig.feed.keysLeft(), 0u) << "the second ESC reached the main level";
}

// Every object a cel can name has its positions (objects past 127 are common
// in today's sets): the input stores the one cell and changes no other.
TEST(PositionCommands, EveryObjectNumberHasItsPositions) {
    for (std::uint16_t number : {std::uint16_t{128}, std::uint16_t{300}, std::uint16_t{65535}}) {
        SCOPED_TRACE(number);
        EditorRig rig({{"A.CEL", number}});
        rig.runKeys("<F4><F10><F1><C-y>9,9<RET><ESC>");
        EXPECT_EQ(rig.set.positions.at(number, 0), "9,9");
        EXPECT_EQ(rig.set.positions.rows(), number + 1);
        for (int s = 0; s < PositionTable::sets; ++s) {
            for (int o = 0; o < rig.set.positions.rows(); ++o) {
                if (o != number || s != 0) {
                    ASSERT_EQ(rig.set.positions.at(o, s), "*");
                }
            }
        }
        EXPECT_EQ(trimmed(rig.row(24)), "");
    }
}

// A typed position is taken only in the form the file has: "*" or two
// integers, each with an optional minus sign, joined by a comma. Anything
// else is refused and the old value stands, so the screen never shows a
// value other than the one saved.
TEST(PositionCommands, TypedPositionIsTakenOnlyInItsForm) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"-12,35", "-12,35"},
        {"12,-35", "12,-35"},
        {"-1234,-567", "-1234,-567"},
        {"1342,408", "1342,408"},
        {"*", "*"},
        {" 7,8 ", "7,8"},
        {"12,", "5,5"},
        {",35", "5,5"},
        {"12", "5,5"},
        {"-", "5,5"},
        {"1,2,3", "5,5"},
        {"a,b", "5,5"},
        {"1 ,2", "5,5"},
        {"--1,2", "5,5"},
        {"", "5,5"},
        {"+1,2", "5,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EditorRig rig(plainCels(1));
        rig.set.positions.at(0, 3) = "5,5";
        rig.runKeys(std::string("<F4><F10><F4><C-y>") + c.typed + "<RET><ESC>");
        EXPECT_EQ(rig.set.positions.at(0, 3), c.stored);
    }
    // A wide value of the file is offered whole and taken back unchanged.
    EditorRig wide(plainCels(1));
    wide.set.positions.at(0, 0) = "-1342,-408";
    wide.runKeys("<F4><F10><F1><RET><ESC>");
    EXPECT_EQ(wide.set.positions.at(0, 0), "-1342,-408");
}

// In an empty column every cel command ends before any prompt.
TEST(CelCommands, EmptyColumnRunsNothing) {
    EditorRig rig(plainCels(1));
    rig.runKeys("<C-f>crdusbf0<F9><S-F9><F4><F1><F4><F10><F1><ESC>");
    EXPECT_EQ(rig.feed.waits.size(), 18u) << "no input or message took a key of its own";
    EXPECT_EQ(rig.cels[0]->setFlags, allSets);
    EXPECT_EQ(rig.cels[0]->flags, 0);
}

}  // namespace
}  // namespace quillon::test
