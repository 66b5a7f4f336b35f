// Renaming a cel's file: every name of it in the set and the folder's other CNFs, or nothing at
// all.
#include "kiss/cel_rename.h"

#include "kiss/cnf_reader.h"
#include "kiss/cnf_writer.h"
#include "kiss/set_references.h"
#include "kiss_test_support.h"
#include "support/cp932_text.h"

namespace quillon::test {
namespace {

// One CNF text put through the rename. The texts are compared whole, so line ends, TABs, comments
// and a closing Ctrl-Z count as much as the names.
struct TextCase {
    const char* what;
    std::string before;
    std::string after;
    // The count the rename returns: names replaced, not lines read. The first case gives 2 of its
    // 3 lines, because HATS.CEL only begins like HAT.CEL.
    std::size_t names;
};

TEST(CelRename, OtherCnfTextsChangeOnlyTheNamesOfTheFile) {
    const std::vector<TextCase> cases = {
        {"cel lines in any case, line ends kept",
         "#1 hat.cel : 0 ;x\r\n#2\tHAT.CEL\r\n#3 HATS.CEL\n",
         "#1 CAP.CEL : 0 ;x\r\n#2\tCAP.CEL\r\n#3 HATS.CEL\n", 2},
        {"FKiSS as typed, comments untouched", ";@ map(\"Hat.Cel\") ; \"hat.cel\"\r\n; hat.cel\r\n",
         ";@ map(\"cap.cel\") ; \"hat.cel\"\r\n; hat.cel\r\n", 1},
        {"a cel line's comment is no FKiSS", "#1 A.CEL ;@ map(\"hat.cel\")\r\n",
         "#1 A.CEL ;@ map(\"hat.cel\")\r\n", 0},
        {"no line end at the end, Ctrl-Z kept", "#1 hat.cel\r\n\x1a", "#1 CAP.CEL\r\n\x1a", 1},
    };
    for (const TextCase& c : cases) {
        // The rename edits its argument in place, so each case works on a copy.
        std::string text = c.before;
        // The new name comes in two spellings: cel lines take CAP.CEL, FKiSS lines take cap.cel.
        // The old name matches in any case.
        EXPECT_EQ(renameInCnfText(text, "HAT.CEL", "CAP.CEL", "cap.cel"), c.names) << c.what;
        EXPECT_EQ(text, c.after) << c.what;
    }
}

// A folder of KISS.CNF (the set's) and two more CNFs naming HAT.CEL.
struct RenameRig {
    // Members are built in this order: the rig needs the folder's path, and the writer needs the
    // rig's set, report and files. Reordering them would use members before they exist.
    TempDir dir;
    KissRig rig{dir.path()};
    CnfWriter writer{rig.set, rig.report, rig.files};
    // Names the file three times: two cel lines, which become cels, and one FKiSS line, which the
    // set keeps as text.
    const std::string own = "#0 HAT.CEL\r\n#1 hat.cel\r\n;@ unmap(\"hat.cel\")\r\n";
    const std::string a = "#0 HAT.CEL ;a\r\n";
    const std::string b = ";@ map(\"HAT.CEL\")\r\n";

    RenameRig() {
        dir.write("HAT.CEL", "cel");
        dir.write("KISS.CNF", own);
        dir.write("A.CNF", a);
        dir.write("B.CNF", b);
        dir.write("ShopWindow.cnf", a);
        CnfReader reader(rig.set, rig.report, rig.files);
        reader.read("KISS.CNF");
        rig.set.cnfOutputName = "KISS.CNF";
        rig.set.saveAllowed = true;
        // Drops whatever reading the CNF reported, so the tests can compare the report with the
        // later messages alone.
        rig.report.said.clear();
    }
    CelEntry& first() { return *rig.set.columns[0].first; }
};

TEST(CelRename, RenamesEveryNameAndAnUnsavedEndPutsItAllBack) {
    RenameRig r;
    const RenameResult done =
        renameCelFile(r.rig.set, r.rig.files, r.writer, r.first(), "CAP.CEL", "cap.cel");
    ASSERT_TRUE(done.renamed);
    // Only the FKiSS line counts as a reference here; the two cel lines do not add to it.
    EXPECT_EQ(done.references, 1u);
    EXPECT_EQ(done.otherCnfs, (std::vector<std::string>{"A.CNF", "B.CNF", "ShopWindow.cnf"}));
    // The second cel was typed hat.cel, yet it takes the same upper-case spelling as the first.
    for (const CelEntry* e : leftCels(r.rig.set)) EXPECT_EQ(e->name, "CAP.CEL");
    EXPECT_TRUE(r.dir.exists("CAP.CEL"));
    EXPECT_FALSE(r.dir.exists("HAT.CEL"));
    EXPECT_EQ(r.dir.read("A.CNF"), "#0 CAP.CEL ;a\r\n");
    EXPECT_EQ(r.dir.read("B.CNF"), ";@ map(\"cap.cel\")\r\n");
    EXPECT_EQ(r.dir.read("A.BAK"), r.a);
    EXPECT_EQ(r.dir.read("ShopWindow.cnf"), "#0 CAP.CEL ;a\r\n") << "a long name is a CNF too";
    EXPECT_EQ(r.dir.read("KISS.CNF"), r.own) << "the set's own CNF waits for its save";

    // No save came before this call, so the file name, the three CNF texts and the backups all go
    // back.
    r.writer.endUnsaved(true);
    EXPECT_TRUE(r.dir.exists("HAT.CEL"));
    EXPECT_FALSE(r.dir.exists("CAP.CEL"));
    EXPECT_EQ(r.dir.read("A.CNF"), r.a);
    EXPECT_EQ(r.dir.read("B.CNF"), r.b);
    EXPECT_EQ(r.dir.read("ShopWindow.cnf"), r.a);
    EXPECT_FALSE(r.dir.exists("A.BAK"));
    EXPECT_FALSE(r.dir.exists("B.BAK"));
    EXPECT_FALSE(r.dir.exists("ShopWindow.BAK"));
    EXPECT_EQ(r.rig.report.text(), "CNF fileをセーブしなかったので、リネームを元に戻しました。\n");
}

TEST(CelRename, ASaveKeepsTheRenames) {
    RenameRig r;
    ASSERT_TRUE(
        renameCelFile(r.rig.set, r.rig.files, r.writer, r.first(), "CAP.CEL", "cap.cel").renamed);
    ASSERT_EQ(r.writer.save(), SaveResult::written);
    // The same call as after an unsaved end, but the save has made the renames final: nothing is
    // put back and nothing is reported.
    r.writer.endUnsaved(true);
    EXPECT_TRUE(r.dir.exists("CAP.CEL"));
    EXPECT_EQ(r.dir.read("A.CNF"), "#0 CAP.CEL ;a\r\n");
    EXPECT_EQ(r.rig.report.text(), "");
}

TEST(CelRename, ACnfThatCannotBeRewrittenLeavesEverythingAsItWas) {
    RenameRig r;
    // B.CNF's backup cannot be made (a folder has its name): B.CNF cannot
    // be rewritten, after A.CNF was.
    std::filesystem::create_directory(r.dir / "B.BAK");
    const RenameResult done =
        renameCelFile(r.rig.set, r.rig.files, r.writer, r.first(), "CAP.CEL", "cap.cel");
    EXPECT_FALSE(done.renamed);
    EXPECT_EQ(r.first().name, "HAT.CEL");
    EXPECT_TRUE(r.dir.exists("HAT.CEL"));
    EXPECT_FALSE(r.dir.exists("CAP.CEL"));
    EXPECT_EQ(r.dir.read("A.CNF"), r.a);
    EXPECT_EQ(r.dir.read("B.CNF"), r.b);
    // A.CNF was already rewritten when B.CNF failed, so its backup has to be gone again too.
    EXPECT_FALSE(r.dir.exists("A.BAK"));
    // The set's FKiSS lines must also show the old name, since the cels are not the only place in
    // memory that holds it.
    KeptLines kept;
    set_refs::forEachKeptLine(r.rig.set,
                              [&kept](const std::string& line) { kept.push_back(line); });
    EXPECT_EQ(kept, (KeptLines{";@ unmap(\"hat.cel\")"}));
}

TEST(CelRename, AnotherCnfInUtf8HasItsNamesRenamedAndStaysUtf8) {
    TempDir dir;
    KissRig rig{dir.path()};
    CnfWriter writer{rig.set, rig.report, rig.files};
    // CP932 has no ♡, and 〜 may return from it as another character, so these bytes survive only
    // if the text is not passed through CP932.
    const std::string other =
        "; ♡ 〜\r\n#0 帽子.cel ;帽子\r\n;@ map(\"帽子.cel\") ; \"帽子.cel\"\r\n";
    dir.write("帽子.CEL", "cel");
    // The set's CNF is CP932 while OTHER.CNF is UTF-8, so the same name has different bytes in the
    // two files and must still match.
    dir.write("KISS.CNF", "#0 " + sj("帽子.CEL") + "\r\n");
    dir.write("OTHER.CNF", other);
    CnfReader reader(rig.set, rig.report, rig.files);
    reader.read("KISS.CNF");
    rig.set.cnfOutputName = "KISS.CNF";
    const RenameResult done = renameCelFile(rig.set, rig.files, writer, *rig.set.columns[0].first,
                                            sj("冠.CEL"), sj("冠.cel"));
    ASSERT_TRUE(done.renamed);
    EXPECT_EQ(done.otherCnfs, (std::vector<std::string>{"OTHER.CNF"}));
    EXPECT_EQ(dir.read("OTHER.CNF"),
              "; ♡ 〜\r\n#0 冠.CEL ;帽子\r\n;@ map(\"冠.cel\") ; \"帽子.cel\"\r\n");
    writer.endUnsaved(true);
    EXPECT_EQ(dir.read("OTHER.CNF"), other);
    EXPECT_TRUE(dir.exists("帽子.CEL"));
}

}  // namespace
}  // namespace quillon::test
