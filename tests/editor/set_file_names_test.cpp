// Names that would take a file of the set: a cel renamed to the output CNF or its backup, an output
// CNF named like a cel or a palette; the disk checked after each.
#include "editor_rig.h"
#include "support/host_files.h"

namespace quillon::test {
namespace {

// A cel renamed to the set's output CNF or to its backup would have its bytes
// taken by the next save: refused with the rename's message, nothing moves,
// and a save after it keeps every cel's bytes.
TEST(SetFileNames, ACelNeverTakesTheOutputOrItsBackup) {
    struct Case {
        const char* what;
        std::string output;
        std::string keys;
        bool refused;
    };
    const std::vector<Case> cases = {
        {"the output", "KISS.CNF", "r<C-y>kiss.cnf<RET>x<F2>", true},
        {"the backup", "KISS.CNF", "r<C-y>kiss.bak<RET>x<F2>", true},
        {"the backup of another output", "MY.CNF", "r<C-y>my.bak<RET>x<F2>", true},
        {"the old output's backup is free", "MY.CNF", "r<C-y>kiss.bak<RET><F2>", false},
        {"a plain new name", "KISS.CNF", "r<C-y>new.cel<RET><F2>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(2));
        rig.set.cnfOutputName = c.output;
        rig.dir.write("C00.CEL", "zero");
        rig.dir.write("C01.CEL", "one");
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.shownOnMessageLine("リネームに失敗しました。 [push any key]"), c.refused);
        EXPECT_EQ(rig.dir.read("C01.CEL"), "one");
        const std::string name = rig.cels[0]->name.str();
        EXPECT_EQ(name == "C00.CEL", c.refused);
        EXPECT_EQ(rig.dir.read(name), "zero") << "the cel's bytes under its name after the save";
        EXPECT_NE(rig.dir.read(c.output).find("#0\t" + name), std::string::npos);
    }
}

// An output CNF name typed with F3 F4 is a DOS name of the set's folder that
// takes no file of the set; another is refused with its own message, the
// name stays, and a save after it leaves every cel and palette file alone.
TEST(SetFileNames, ATypedOutputNameTakesNoFileOfTheSet) {
    const std::string refused = "その名前は出力CNF fileにできません。 [push any key]";
    struct Case {
        const char* what;
        std::string typed;
        std::string output;  // afterwards
    };
    const std::vector<Case> cases = {
        {"a cel's name", "c01.cel", "KISS.CNF"},
        {"a cel whose name is its backup", "c00.cnf", "KISS.CNF"},
        {"a cel of the right column", "r00.cel", "KISS.CNF"},
        {"the palette file", "col.kcf", "KISS.CNF"},
        {"a new name beside a file of its backup name, which stays", "col.xyz", "COL.XYZ"},
        {"a folder", "sub/a.cnf", "KISS.CNF"},
        {"the parent folder", "../a.cnf", "KISS.CNF"},
        {"a drive", "a:a.cnf", "KISS.CNF"},
        {"a name DOS refuses", "a b.cnf", "KISS.CNF"},
        {"a plain new name", "kiss2.cnf", "KISS2.CNF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(2));
        rig.dir.write("C00.CEL", "zero");
        rig.dir.write("C01.CEL", "one");
        rig.dir.write("C00.BAK", "a cel named like a backup");
        rig.dir.write("COL.BAK", "a palette's backup name");
        std::filesystem::create_directory(rig.dir.path() / "SUB");
        rig.cels[0]->name = "C00.BAK";
        addCel(rig.set, {"R00.CEL"}, 1);
        rig.dir.write("R00.CEL", "right");
        const std::string colKcf = rig.dir.read("COL.KCF");
        const bool isRefused = c.output == "KISS.CNF";
        rig.runKeys("<F3><F4><C-y>" + c.typed + "<RET>" + (isRefused ? "x" : "") + "<F2>");
        EXPECT_EQ(rig.set.cnfOutputName, c.output);
        EXPECT_EQ(rig.shownOnMessageLine(refused), isRefused);
        EXPECT_EQ(rig.dir.read("C00.CEL"), "zero");
        EXPECT_EQ(rig.dir.read("C01.CEL"), "one");
        EXPECT_EQ(rig.dir.read("C00.BAK"), "a cel named like a backup");
        EXPECT_EQ(rig.dir.read("COL.BAK"), "a palette's backup name");
        EXPECT_EQ(rig.dir.read("R00.CEL"), "right");
        EXPECT_EQ(rig.dir.read("COL.KCF"), colKcf);
        EXPECT_TRUE(std::filesystem::is_empty(rig.dir.path() / "SUB"));
        EXPECT_FALSE(std::filesystem::exists(rig.dir.path().parent_path() / "A.CNF"));
        EXPECT_NE(rig.dir.read(c.output).find("#0\tC00.BAK"), std::string::npos);
    }
}

// RET on the name as it stands keeps it without a word, also a name from the
// command line that holds a directory.
TEST(SetFileNames, TheOutputNameAsItStandsIsKept) {
    EditorRig rig(plainCels(1));
    rig.set.cnfOutputName = "SUB/A.CNF";
    rig.runKeys("<F3><F4><RET>");
    EXPECT_EQ(rig.set.cnfOutputName, "SUB/A.CNF");
    EXPECT_FALSE(rig.shownOnMessageLine("その名前は出力CNF fileにできません。 [push any key]"));
}

// The writer itself refuses an output that is a folder or that would take a
// cel's file (a name from the command line, say): the save-failure message,
// and nothing on disk changes.
TEST(SetFileNames, TheWriterRefusesAnOutputThatTakesAFile) {
    struct Case {
        const char* what;
        std::string output;
    };
    const std::vector<Case> cases = {
        {"a folder", "SUB"},
        {"a folder in another case", "sub"},
        {"a cel", "C01.CEL"},
        {"a cel as the backup", "C01.XYZ"},
        {"a cel spelled with its folder", "./C00.CEL"},
        {"a cel as the backup, spelled with its folder", "SUB/../C01.XYZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorRig rig(plainCels(2));
        rig.dir.write("C00.CEL", "zero");
        rig.dir.write("C01.BAK", "not touched");
        rig.cels[1]->name = "C01.BAK";
        rig.dir.write("C01.CEL", "one");
        std::filesystem::create_directory(rig.dir.path() / "SUB");
        rig.set.cnfOutputName = c.output;
        const auto before = listTree(rig.dir.path());
        rig.runKeys("<F2>x");
        EXPECT_TRUE(rig.shownOnMessageLine(
            "ファイルエラーのため、CNF fileを出力できませんでした [push any key]"));
        EXPECT_EQ(listTree(rig.dir.path()), before);
    }
}

}  // namespace
}  // namespace quillon::test
