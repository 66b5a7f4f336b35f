// '#' lines through the cel-line parser: the stored fields and the messages reported.
#include "kiss/cnf_reader.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

struct CelLineCase {
    const char* what;
    std::string line;  // CP932
    bool givesCel;
    std::uint16_t objectNo;
    std::uint32_t fixValue;
    std::string name;
    std::string setFlags;
    std::string comment;
    std::string said;  // UTF-8, what the report was told
};

const std::string kAll{allSets};
const std::string kSyntax7 = "7行目に文法エラーあり";
const std::string kFixError =
    kSyntax7 + "\n固定値指定が間違っています。\n固定値を0に設定します。\n";
const std::string kNumberError =
    kSyntax7 + "\nマーク番号指定が間違っています。\n7行を無視します。\n";

std::vector<CelLineCase> celLineCases() {
    return {
        {"writer layout", "#12.3\tHAT.CEL      : 0   2 3 4 5 6 7 8 9 ;a hat", true, 12, 3,
         "HAT.CEL", "0   2 3 4 5 6 7 8 9 ", "a hat", ""},
        {"12-byte name then ' : '", "#1\tABCDEFGH.CEL : 0 1 2 3 4 5 6 7 8 9 ;", true, 1, 0,
         "ABCDEFGH.CEL", kAll, "", ""},
        {"number and name only", "#5 body.cel", true, 5, 0, "body.cel", kAll, "", ""},
        {"number alone", "#42", true, 42, 0, "", kAll, "", ""},
        {"no name, a set list", "#9\t             : 0 1 ;c", true, 9, 0, "", "0 1                 ",
         "c", ""},
        {"leading zeros", "#007 a.cel", true, 7, 0, "a.cel", kAll, "", ""},
        {"name followed by ';' takes it", "#1 hat.cel;comment here", true, 1, 0, "hat.cel;comment",
         kAll, "", ""},
        {"number glued to the name loses a byte", "#3hat.cel", true, 3, 0, "at.cel", kAll, "", ""},
        {"palette marker before the set list", "#4 hat.cel *1 : 0 1 ;x", true, 4, 0, "hat.cel",
         "0 1                 ", "x", ""},
        {"':' inside the comment", "#2 a.cel ;note: here", true, 2, 0, "a.cel", kAll, "note: here",
         ""},
        {"set list 1 3", "#0 a.cel : 1 3 ;", true, 0, 0, "a.cel", "  1   3             ", "", ""},
        // Today's sets number sets past 9: "10" is set 10, which the ten
        // sets of the model do not hold (the token is kept, see below).
        {"set list 10 is no set of the ten", "#0 a.cel :10;", true, 0, 0, "a.cel",
         std::string(20, ' '), "", ""},
        {"set list without digits", "#0 a.cel : x ;", true, 0, 0, "a.cel", std::string(20, ' '), "",
         ""},
        {"':' without ';' is a set list too", "#0 a.cel : 1 3", true, 0, 0, "a.cel",
         "  1   3             ", "", ""},
        {"':' without ';', a token that is no set digit", "#0 a.cel :" + std::string(25, '9'), true,
         0, 0, "a.cel", std::string(20, ' '), "", ""},
        {"':' at the line end", "#0 a.cel :", true, 0, 0, "a.cel", std::string(20, ' '), "", ""},
        {"comment keeps its leading blanks", "#1 a.cel ;  two", true, 1, 0, "a.cel", kAll, "  two",
         ""},
        {"comment held whole", "#1 a.cel ;" + std::string(700, 'c'), true, 1, 0, "a.cel", kAll,
         std::string(700, 'c'), ""},
        {"TABs around the name", "#1\t\t a.cel\t:0 ;c", true, 1, 0, "a.cel", "0                   ",
         "c", ""},
        {"control byte ends the name",
         "#1 a\x01"
         "b.cel ;k",
         true, 1, 0, "a", kAll, "k", ""},
        {"name held whole", "#1 button1.button", true, 1, 0, "button1.button", kAll, "", ""},
        {"'.' then a letter", "#5.x.cel", true, 5, 0, "x.cel", kAll, "", kFixError},
        {"'.' then a blank", "#5. a.cel", true, 5, 0, "a.cel", kAll, "", ""},
        {"'.' then a TAB", "#5.\ta.cel", true, 5, 0, "a.cel", kAll, "", ""},
        {"'.' at the line end", "#5.", true, 5, 0, "", kAll, "", ""},
        {"fix value", "#5.10 a.cel", true, 5, 10, "a.cel", kAll, "", ""},
        {"object numbers above 65535 saturate, fix values do not", "#70000.99999 big.cel", true,
         65535, 99999, "big.cel", kAll, "", ""},
        {"65535 itself", "#65535.65536 a", true, 65535, 65536, "a", kAll, "", ""},
        {"fix value beyond 32 bits saturates", "#1.99999999999 a", true, 1, 4294967295u, "a", kAll,
         "", ""},
        {"a very long number", "#" + std::string(200, '9') + " a", true, 65535, 0, "a", kAll, "",
         ""},
        {"no digit after '#'", "#a.cel", false, 0, 0, "", "", "", kNumberError},
        {"'#' alone", "#", false, 0, 0, "", "", "", kNumberError},
        {"blank after '#'", "# 1 a.cel", false, 0, 0, "", "", "", kNumberError},
        {"Shift-JIS name and comment", sj("#1 帽子.cel ;赤い帽子"), true, 1, 0, sj("帽子.cel"),
         kAll, sj("赤い帽子"), ""},
        {"double-byte name held whole", sj("#1 aあああああい"), true, 1, 0, sj("aあああああい"),
         kAll, "", ""},
    };
}

TEST(CelLineParser, StoresTheFieldsAndReportsTheErrors) {
    for (const CelLineCase& c : celLineCases()) {
        SCOPED_TRACE(c.what);
        KissRig rig;
        CnfReader reader(rig.set, rig.report, rig.files);
        reader.parseCelLine(c.line, 7);
        const auto cels = leftCels(rig.set);
        ASSERT_EQ(cels.size(), c.givesCel ? 1u : 0u);
        if (c.givesCel) {
            const CelEntry& e = *cels[0];
            EXPECT_EQ(e.objectNo, c.objectNo);
            EXPECT_EQ(e.fixValue, c.fixValue);
            EXPECT_EQ(e.name.str(), c.name);
            EXPECT_EQ(e.setFlags.str(), c.setFlags);
            EXPECT_EQ(e.comment.str(), c.comment);
            EXPECT_EQ(e.flags, 0);
            EXPECT_EQ(e.groupHead, nullptr);
        }
        EXPECT_EQ(rig.report.text(), c.said);
    }
}

// The palette file choice: the first token of '*' and digits between the name
// and the set list (or the comment).
TEST(CelLineParser, PaletteFileChoice) {
    struct Case {
        std::string line;
        bool marked;
        std::uint16_t file;
    };
    const std::vector<Case> cases = {
        {"#4 hat.cel *1 : 0 1 ;x", true, 1},
        {"#4\that.cel\t*11:0", true, 11},
        {"#4 hat.cel *0 ;c", true, 0},
        {"#4 hat.cel other *2 :0", true, 2},
        {"#4 hat.cel", false, 0},
        {"#4 hat.cel : *3 ;", false, 0},
        {"#4 hat.cel ;*3", false, 0},
        {"#4 hat.cel *x :0", false, 0},
        {"#4 hat.cel * :0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        KissRig rig;
        CnfReader reader(rig.set, rig.report, rig.files);
        reader.parseCelLine(c.line, 1);
        ASSERT_EQ(leftCels(rig.set).size(), 1u);
        EXPECT_EQ(leftCels(rig.set)[0]->paletteMarked, c.marked);
        EXPECT_EQ(leftCels(rig.set)[0]->paletteFile, c.file);
    }
}

// Tokens of a cel line that the model has no field for are kept in their
// place: between the name and the set list, and in the set list itself.
TEST(CelLineParser, KeepsTheTokensItHasNoFieldFor) {
    struct Case {
        std::string line;
        std::string otherTokens, setFlags, otherSetTokens, comment;
    };
    const std::string none(20, ' ');
    const std::vector<Case> cases = {
        {"#4 hat.cel *1 %t50 : 0 1 ;x", "%t50", "0 1                 ", "", "x"},
        {"#4 hat.cel extra :0 10 12 3;", "extra", "0     3             ", "10 12", ""},
        {"#175\tgirl-b.gif\t: 10 \t;", "", none, "10", ""},
        {"#1 a.cel :0 1 %x  y", "", "0 1                 ", "%x y", ""},
        {"#1 a.cel b c ;comment: 1 2", "b c", kAll, "", "comment: 1 2"},
        {"#1 a.cel" + sj(" ：全角 ") + ";c", sj("：全角"), kAll, "", "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        KissRig rig;
        CnfReader reader(rig.set, rig.report, rig.files);
        ASSERT_TRUE(reader.parseCelLine(c.line, 1));
        const CelEntry& e = *leftCels(rig.set)[0];
        EXPECT_EQ(e.otherTokens, c.otherTokens);
        EXPECT_EQ(e.setFlags.str(), c.setFlags);
        EXPECT_EQ(e.otherSetTokens, c.otherSetTokens);
        EXPECT_EQ(e.comment.str(), c.comment);
    }
}

TEST(CelLineParser, CelsAreAppendedInOrder) {
    KissRig rig;
    CnfReader reader(rig.set, rig.report, rig.files);
    reader.parseCelLine("#1 a.cel", 1);
    reader.parseCelLine("#x", 2);
    reader.parseCelLine("#2 b.cel", 3);
    const auto cels = leftCels(rig.set);
    ASSERT_EQ(cels.size(), 2u);
    EXPECT_EQ(cels[0]->name, "a.cel");
    EXPECT_EQ(cels[1]->name, "b.cel");
    EXPECT_EQ(cels[0]->prev, nullptr);
    EXPECT_EQ(cels[1]->prev, cels[0]);
    EXPECT_EQ(rig.set.columns[0].last, cels[1]);
    EXPECT_TRUE(rig.set.columns[1].empty());
}

}  // namespace
}  // namespace quillon::test
