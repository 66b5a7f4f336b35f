// Every CNF of the shared corpus: a random run of edits, all undone, saves what an unchanged save
// writes; all redone, it saves what the edits saved.
#include <algorithm>
#include <functional>
#include <random>

#include "editor_rig.h"
#include "kiss/cnf_reader.h"
#include "platform/dos/dos_files.h"
#include "support/case_name.h"
#include "support/corpus.h"
#include "support/host_files.h"

namespace quillon::test {
namespace {

constexpr int kEdits = 50;

// One random edit among the commands that change the set, with a cursor
// move or a change of column before it. A key after a command that may
// answer with a waiting message ("x") does nothing at the main level.
std::string randomEdit(std::mt19937& rng, int i) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::string keys;
    for (int k = pick(4); k > 0; --k) keys += pick(3) == 0 ? "<C-e>" : "<C-x>";
    if (pick(8) == 0) keys += pick(2) == 0 ? "<C-a>" : "<C-f>";
    const std::string n = std::to_string(pick(300));
    switch (pick(17)) {
        case 0:
            return keys + "c<C-y>w" + std::to_string(i) + "<RET>";
        case 1:
            return keys + "f<C-y>" + n + "<RET>";
        case 2:
            return keys + std::to_string(pick(10));
        case 3:
            return keys + "<F9>";
        case 4:
            return keys + "<F4><F10><F" + std::to_string(1 + pick(10)) + "><C-y>" + n + ",-" +
                   std::to_string(pick(50)) + "<RET><ESC>";
        case 5:
            return keys + "<F3><F1><C-y>" + n + ",40<RET>";
        case 6:
            return keys + "<F3><F3><C-y>" + std::to_string(pick(16)) + "<RET>";
        case 7:
            return keys + "<F3><F2><C-y>" + (pick(2) == 0 ? "COL.KCF" : "NONE.KCF") + "<RET>x";
        case 8:
            // Y answers the question about a cel FKiSS uses; Y does nothing
            // at the main level when no question came.
            return keys + "dy";
        case 9:
            return keys + "u";
        case 10:
            return keys + "s<C-y>" + n + "<RET>";
        case 11:
            return keys + "b<C-y>" + n + "<RET>";
        case 12:
            return keys + "r<C-y>R" + std::to_string(i) + ".CEL<RET>x";
        case 13:
            return keys + "<F3><F10>x";
        case 14:
            return keys + "k";
        default: {
            keys += "<TAB>";
            for (int k = pick(5); k > 0; --k) keys += "<C-x>";
            return keys + "m";
        }
    }
}

// A saved CNF with the output name it carries on its second line put as "*".
std::string unnamed(std::string text, std::string_view name) {
    const std::string line = ";     " + std::string(name);
    const std::size_t at = text.find(line);
    if (at != std::string::npos) text.replace(at, line.size(), ";     *");
    return text;
}

// Keys that make the output CNF name `name` (no step of the history).
std::string outputName(std::string_view name) {
    return "<F3><F4><C-y>" + std::string(name) + "<RET>";
}

// The corpus CNFs, one test each (none without the corpus).
class UndoCorpus : public ::testing::TestWithParam<std::filesystem::path> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(UndoCorpus);

// One run on the set the CNF holds, with a file for each cel (so that renames
// reach the disk) and one for its palette: an unchanged save, the edits
// saved, all undone and saved, all redone and saved, each to its own name.
TEST_P(UndoCorpus, FiftyEditsUndoneAndRedone) {
    const std::filesystem::path& path = GetParam();
    std::string undos, redos;
    for (int i = 0; i < kEdits; ++i) {
        undos += "<C-u>";
        redos += "<C-o>";
    }
    std::mt19937 rng(static_cast<unsigned>(std::hash<std::string>{}(path.filename().string())));
    std::string edits;
    for (int i = 0; i < kEdits; ++i) edits += randomEdit(rng, i);
    EditorRig rig({});
    CnfReader(rig.set, rig.report, rig.files).readBytes(readHostFile(path.string()));
    writeStandInCels(rig.set, rig.dir);
    if (DosFiles::isLocalName(rig.set.kcfName) && !rig.set.kcfName.empty()) {
        rig.dir.write(rig.set.kcfName, kcfFile());
    }
    // The four texts are named .TXT: a rename rewrites every other CNF of
    // the folder that names the cel. No screen is kept at the waits. The first key answers a
    // message about the palette at the start, if one waits.
    ScriptedInput keys("x" + outputName("ORIG.TXT") + "<F2>" + outputName("EDIT.TXT") + edits +
                       "<F2>" + outputName("UNDO.TXT") + undos + "<F2>" + outputName("REDO.TXT") +
                       redos + "<F2>");
    rig.console.setInputSource(&keys);
    runEditor(rig.services);
    const std::string original = unnamed(rig.dir.read("ORIG.TXT"), "ORIG.TXT");
    const std::string edited = unnamed(rig.dir.read("EDIT.TXT"), "EDIT.TXT");
    ASSERT_FALSE(original.empty());
    EXPECT_NE(edited, original);
    EXPECT_EQ(unnamed(rig.dir.read("UNDO.TXT"), "UNDO.TXT"), original);
    EXPECT_EQ(unnamed(rig.dir.read("REDO.TXT"), "REDO.TXT"), edited);
}

INSTANTIATE_TEST_SUITE_P(Corpus, UndoCorpus, ::testing::ValuesIn(everyCorpusCnf()), fileCaseName);

}  // namespace
}  // namespace quillon::test
