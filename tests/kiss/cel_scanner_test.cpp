// The directory scan: order, hidden files, split cels and their matching, the 128-cel limit, no
// cels.
#include "kiss/cel_scanner.h"

#include "kiss/cnf_reader.h"
#include "kiss/cnf_writer.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

struct ScanRig : KissRig {
    explicit ScanRig(const TempDir& dir, StartOptions o = {}) : KissRig(dir.path()), options(o) {}
    StepResult scan() {
        CelScanner scanner(set, report, files, options, writer);
        return scanner.scan();
    }
    StartOptions options;
    CnfWriter writer{set, report, files};
};

void touch(const TempDir& dir, const std::vector<std::string>& names) {
    for (const std::string& n : names) writeHostFile(dir / n, "");
}

// "name:object" for each cel of the left column, "+" after the object of a
// split member, "!" for a split cel without a head.
std::string describe(const SetModel& set) {
    std::string s;
    const auto cels = leftCels(set);
    for (const CelEntry* e : cels) {
        if (!s.empty()) s += " ";
        s += e->name.str() + ":" + std::to_string(e->objectNo);
        if (e->isSplitMember()) s += e->groupHead != nullptr ? "+" : "!";
        if (e->groupHead != nullptr) {
            EXPECT_EQ(e->groupHead->objectNo, e->objectNo);
            EXPECT_FALSE(e->groupHead->isSplitMember());
        }
        EXPECT_EQ(e->fixValue, 0);
        EXPECT_EQ(e->setFlags, allSets);
        EXPECT_TRUE(e->comment.empty());
    }
    return s;
}

TEST(CelScanner, BuildsTheSetInDirectoryOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        StartOptions options;
        std::string cels;
        std::string said;
    };
    const std::vector<Case> cases = {
        // The directory gives its names in byte order: '.' before '_'.
        {"split cel after its partner",
         {"HAT_.CEL", "BODY.CEL", "HAT.CEL", "EYE.CEL"},
         {},
         "BODY.CEL:0 EYE.CEL:1 HAT.CEL:2 HAT_.CEL:2+",
         "...,,,\n"},
        {"first file a split cel", {"A_.CEL", "B.CEL"}, {}, "B.CEL:0 A_.CEL:128!", ".,\n"},
        {"split cel between two others",
         {"A_.CEL", "B.CEL", "A.CEL"},
         {},
         "A.CEL:0 B.CEL:1 A_.CEL:0+",
         "..,\n"},
        {"'_' option off", {"HAT.CEL", "HAT_.CEL"}, {false, false}, "HAT.CEL:0 HAT_.CEL:1", ".\n"},
        {"split cel without partner",
         {"HAT_.CEL", "BODY.CEL"},
         {},
         "BODY.CEL:0 HAT_.CEL:128!",
         ".,\n"},
        {"HAT__ has the base HAT_, a split cel",
         {"HAT.CEL", "HAT_.CEL", "HAT__.CEL"},
         {},
         "HAT.CEL:0 HAT_.CEL:0+ HAT__.CEL:128!",
         "..,,\n"},
        {"names compare byte for byte",
         {"hat.CEL", "HAT_.CEL"},
         {},
         "hat.CEL:0 HAT_.CEL:128!",
         ".,\n"},
        {"extensions ignored in the match",
         {"HAT.cel", "HAT_.CEL"},
         {},
         "HAT.cel:0 HAT_.CEL:0+",
         ".,\n"},
        {"only split cels", {"A_.CEL", "B_.CEL"}, {}, "A_.CEL:128! B_.CEL:128!", ".\n"},
        {"other files are not cels", {"A.CEL", "A.KCF", "KISS.CNF", "B.CELX"}, {}, "A.CEL:0", "\n"},
        {"hidden cels count", {"A.CEL", ".B.CEL"}, {}, "A.CEL:0 B.CEL:1", ".\n"},
        {"'@' leaves hidden cels out", {"A.CEL", ".B.CEL"}, {true, true}, "A.CEL:0", "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        touch(dir, c.files);
        ScanRig rig(dir, c.options);
        const StepResult result = rig.scan();
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(describe(rig.set), c.cels);
        EXPECT_EQ(rig.report.text(), c.said);
        EXPECT_TRUE(rig.set.columns[1].empty());
        EXPECT_FALSE(rig.set.saveAllowed);
        EXPECT_EQ(rig.set.screenSize, "");
        EXPECT_EQ(rig.set.positions.at(0, 0), "*");
    }
}

TEST(CelScanner, OnlyFilesAreCels) {
    TempDir dir;
    touch(dir, {"A.CEL"});
    ::mkdir((dir / "D.CEL").c_str(), 0755);
    ::mkdir((dir / ".H.CEL").c_str(), 0755);
    ScanRig all(dir);
    ASSERT_TRUE(all.scan().ok);
    EXPECT_EQ(describe(all.set), "A.CEL:0") << "a directory named like a cel is none";
    ScanRig noHidden(dir, {true, true});
    ASSERT_TRUE(noHidden.scan().ok);
    EXPECT_EQ(describe(noHidden.set), "A.CEL:0");
}

// A name with a control byte would break the cel line written for it (a
// line end) or add a line of its own: such files are left out and counted.
TEST(CelScanner, NamesWithControlBytesAreLeftOutAndCounted) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::string cels;
        int leftOut;
    };
    const std::vector<Case> cases = {
        {"a line feed", {"A.CEL", "a\nb.CEL"}, "A.CEL:0", 1},
        {"CR LF and a TAB that would make a cel line",
         {"B.CEL", "\r\n#9\tE.CEL", "x\x01.CEL", "y\x7F.CEL"},
         "B.CEL:0",
         3},
        {"nothing but such names", {"a\nb.CEL"}, "", 1},
        {"none", {"C.CEL"}, "C.CEL:0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        touch(dir, c.names);
        ScanRig rig(dir);
        // Any answer goes on: a special key (0), or the first byte of ア.
        rig.report.answers = {static_cast<std::uint8_t>(c.leftOut == 3 ? 0x83 : 0)};
        const StepResult result = rig.scan();
        EXPECT_EQ(describe(rig.set), c.cels);
        EXPECT_EQ(result.ok, !c.cels.empty());
        const std::string message = "名前に制御文字を含むCEL fileを" + std::to_string(c.leftOut) +
                                    "個除外しました。 [push any key]";
        // The message stands on a line of its own; the scan's line (or the
        // line of the fatal message) follows.
        EXPECT_EQ(rig.report.text(), c.leftOut > 0 ? "\n" + message + "\n\n" : "\n");
        EXPECT_EQ(rig.report.questions, c.leftOut > 0 ? 1 : 0)
            << "the answer is read only with the message";
        // What a save of the scan writes has one cel line per cel it kept.
        rig.set.saveAllowed = true;
        rig.set.cnfOutputName = "KISS.CNF";
        if (result.ok) {
            ASSERT_EQ(rig.writer.save(), SaveResult::written);
            const std::string cnf = readHostFile(dir / "KISS.CNF");
            EXPECT_EQ(std::count(cnf.begin(), cnf.end(), '#'), 1);
        }
    }
}

TEST(CelScanner, NoCelEndsTheRun) {
    TempDir dir;
    touch(dir, {"KISS.CNF", ".H.CEL"});
    ScanRig rig(dir, {true, true});
    const StepResult result = rig.scan();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(cp932::toUtf8(result.fatalMessage), "ディレクトリー内に*.CELがありません。");
    EXPECT_EQ(rig.report.text(), "\n");
}

// Names C000.CEL ... for n independent cels and the first `split` of them
// with a split partner.
std::vector<std::string> celNames(int n, int split) {
    std::vector<std::string> names;
    char buf[24];
    for (int i = 0; i < n - split; ++i) {
        std::snprintf(buf, sizeof buf, "C%03d.CEL", i);
        names.push_back(buf);
        if (i < split) {
            std::snprintf(buf, sizeof buf, "C%03d_.CEL", i);
            names.push_back(buf);
        }
    }
    return names;
}

TEST(CelScanner, ExactlyTheLimitPassesWithoutAQuestion) {
    TempDir dir;
    touch(dir, celNames(128, 28));
    ScanRig rig(dir);
    ASSERT_TRUE(rig.scan().ok);
    const auto cels = leftCels(rig.set);
    ASSERT_EQ(cels.size(), 128u);
    EXPECT_EQ(cels[99]->objectNo, 99);
    EXPECT_EQ(cels[100]->name, "C000_.CEL");
    EXPECT_EQ(cels[100]->groupHead, cels[0]);
    EXPECT_EQ(cels[127]->groupHead, cels[27]);
    EXPECT_EQ(rig.report.questions, 0);
}

TEST(CelScanner, MoreThanTheLimitAsksAndEnds) {
    const std::string question =
        "\nCEL数が KISS224c の仕様を越えています。\nNEW.CNFを出力して終了しますか？[Y/N]\n";
    for (const char key : {'N', 'n', 'Y', 'y', '\x1b'}) {
        SCOPED_TRACE(std::string(1, key));
        TempDir dir;
        touch(dir, celNames(129, 1));
        ScanRig rig(dir);
        rig.set.cnfOutputName = "NEW.CNF";
        rig.report.answers = {static_cast<std::uint8_t>(key)};
        const StepResult result = rig.scan();
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.runEnded) << "an answer is no end of the run";
        EXPECT_EQ(cp932::toUtf8(result.fatalMessage), "処理を中止します。");
        EXPECT_EQ(rig.report.text(), std::string(128, '.') + question);
        const bool written = key == 'Y' || key == 'y';
        EXPECT_EQ(rig.files.exists("NEW.CNF"), written);
        if (!written) continue;
        // The set as found: split cels matched and joined after the others.
        KissRig back(dir.path());
        CnfReader reader(back.set, back.report, back.files);
        ASSERT_TRUE(reader.read("NEW.CNF").ok);
        const auto cels = leftCels(back.set);
        ASSERT_EQ(cels.size(), 129u);
        EXPECT_EQ(cels[128]->name, "C000_.CEL");
        EXPECT_EQ(cels[128]->objectNo, 0);
        EXPECT_EQ(cels[127]->name, "C127.CEL");
        EXPECT_EQ(cels[127]->objectNo, 127);
    }
}

// The scan's end at a question is the run's end, not a failure of the scan:
// no message is given for the fatal exit, and nothing is written.
TEST(CelScanner, RunEndingAtAQuestionWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::string text;
    };
    const Case cases[] = {
        {"the limit's question", celNames(130, 0),
         std::string(129, '.') + "\nCEL数が KISS224c の仕様を越えています。\n"
                                 "NEW.CNFを出力して終了しますか？[Y/N]"},
        {"the names left out",
         {"A.CEL", "a\nb.CEL"},
         "\n名前に制御文字を含むCEL fileを1個除外しました。 [push any key]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        touch(dir, c.names);
        ScanRig rig(dir);
        rig.set.cnfOutputName = "NEW.CNF";
        const StepResult result = rig.scan();  // no answer: the run ends at the question
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.runEnded);
        EXPECT_EQ(result.fatalMessage, "");
        EXPECT_EQ(rig.report.questions, 1);
        EXPECT_EQ(rig.report.text(), c.text) << "no line break after a question the run ended at";
        EXPECT_FALSE(rig.files.exists("NEW.CNF"));
    }
}

// Only a "_" that is the last character makes a split cel: 雲 and ダ end in
// the byte 0x5F as their second byte and stay cels of their own.
TEST(CelScanner, SplitCelsByTheirLastCharacter) {
    TempDir dir;
    touch(dir, {"雲.CEL", "ダ.CEL", "雲_.CEL"});
    ScanRig rig(dir);
    ASSERT_TRUE(rig.scan().ok);
    const std::string kumo = cp932::fromUtf8("雲");
    EXPECT_EQ(describe(rig.set),
              cp932::fromUtf8("ダ") + ".CEL:0 " + kumo + ".CEL:1 " + kumo + "_.CEL:1+");
}

}  // namespace
}  // namespace quillon::test
