// '#' lines: the cel and the messages the cel-line parser gives, and the same cel and messages
// through the reader, which keeps the cel in the left column and tells the messages.
#include "kiss/cel_line_parser.h"

#include <optional>

#include "kiss/cnf_reader.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

using Msgs = std::vector<KissMsg>;

const std::string kAll{allSets};
const std::string kNoSet(20, ' ');

// The fields a '#' line fills; the others keep their start values. A case
// names the object number and then only the fields that differ from a cel
// without name, fix value, comment or other tokens in every set.
struct CelFields {
    std::uint16_t objectNo = 0;
    std::uint32_t fixValue = 0;
    std::string name;
    std::string setFlags = kAll;
    std::string comment;
    std::string otherTokens;
    std::string otherSetTokens;
    bool paletteMarked = false;
    std::uint16_t paletteFile = 0;

    CelFields& fix(std::uint32_t v) { return fixValue = v, *this; }
    CelFields& named(std::string v) { return name = std::move(v), *this; }
    CelFields& inSets(std::string v) { return setFlags = std::move(v), *this; }
    CelFields& withComment(std::string v) { return comment = std::move(v), *this; }
    CelFields& withTokens(std::string v) { return otherTokens = std::move(v), *this; }
    CelFields& withSetTokens(std::string v) { return otherSetTokens = std::move(v), *this; }
    // The palette file choice "*n".
    CelFields& palette(std::uint16_t file) {
        paletteMarked = true;
        paletteFile = file;
        return *this;
    }
};

// The cel of object `objectNo` a case starts from.
CelFields cel(std::uint16_t objectNo) {
    CelFields f;
    f.objectNo = objectNo;
    return f;
}

// What a line earns: the messages in the order shown, and the text the
// reader tells for them when the line is line 7.
struct Said {
    Msgs messages;
    std::string text;  // UTF-8
};

const std::string kSyntax7 = "7行目に文法エラーあり";
const Said kNothing{};
const Said kBadNumber{{KissMsg::syntaxError, KissMsg::badObjectNo, KissMsg::lineIgnored},
                      kSyntax7 + "\nマーク番号指定が間違っています。\n7行を無視します。\n"};
const Said kBadFix{{KissMsg::syntaxError, KissMsg::badFixValue, KissMsg::fixValueZero},
                   kSyntax7 + "\n固定値指定が間違っています。\n固定値を0に設定します。\n"};

struct CelLineCase {
    const char* what;
    std::string line;              // CP932
    std::optional<CelFields> cel;  // none: the line is ignored
    Said said = kNothing;
};

std::vector<CelLineCase> celLineCases() {
    return {
        // Number, fix value and name.
        {"writer layout", "#12.3\tHAT.CEL      : 0   2 3 4 5 6 7 8 9 ;a hat",
         cel(12).fix(3).named("HAT.CEL").inSets("0   2 3 4 5 6 7 8 9 ").withComment("a hat")},
        {"every field", "#12.3\tHAT.CEL *2 %t50 : 0 2 12 ;a hat",
         cel(12)
             .fix(3)
             .named("HAT.CEL")
             .inSets("0   2               ")
             .withComment("a hat")
             .withTokens("%t50")
             .withSetTokens("12")
             .palette(2)},
        {"12-byte name then ' : '", "#1\tABCDEFGH.CEL : 0 1 2 3 4 5 6 7 8 9 ;",
         cel(1).named("ABCDEFGH.CEL")},
        {"number and name only", "#5 body.cel", cel(5).named("body.cel")},
        {"number alone", "#42", cel(42)},
        {"no name, a set list", "#9\t             : 0 1 ;c",
         cel(9).inSets("0 1                 ").withComment("c")},
        {"no name, a short set list", "#9\t : 1 ;c",
         cel(9).inSets("  1                 ").withComment("c")},
        {"leading zeros", "#007 a.cel", cel(7).named("a.cel")},
        {"name followed by ';' takes it", "#1 hat.cel;comment here",
         cel(1).named("hat.cel;comment").withTokens("here")},
        {"number glued to the name loses a byte", "#3hat.cel", cel(3).named("at.cel")},
        {"':' inside the comment", "#2 a.cel ;note: here",
         cel(2).named("a.cel").withComment("note: here")},
        {"TABs around the name", "#1\t\t a.cel\t:0 ;c",
         cel(1).named("a.cel").inSets("0                   ").withComment("c")},
        {"control byte ends the name",
         "#1 a\x01"
         "b.cel ;k",
         cel(1).named("a").withComment("k").withTokens("\x01"
                                                       "b.cel")},
        {"name held whole", "#1 button1.button", cel(1).named("button1.button")},
        {"Shift-JIS name and comment", sj("#1 帽子.cel ;赤い帽子"),
         cel(1).named(sj("帽子.cel")).withComment(sj("赤い帽子"))},
        {"Shift-JIS name, palette file and comment", sj("#1 帽子.cel *0 ;赤い帽子"),
         cel(1).named(sj("帽子.cel")).withComment(sj("赤い帽子")).palette(0)},
        {"double-byte name held whole", sj("#1 aあああああい"), cel(1).named(sj("aあああああい"))},
        // The fix value: only a byte other than a blank or TAB after a '.'
        // without digits is wrong; the cel is given with the fix value 0
        // either way.
        {"fix value", "#5.10 a.cel", cel(5).fix(10).named("a.cel")},
        {"'.' then a letter", "#5.x.cel", cel(5).named("x.cel"), kBadFix},
        {"'.' then a letter, then a set list", "#5.x.cel : 1",
         cel(5).named("x.cel").inSets("  1                 "), kBadFix},
        {"'.' then '*': the '*' begins the name", "#5.*1", cel(5).named("*1"), kBadFix},
        {"'.' then a blank", "#5. a.cel", cel(5).named("a.cel")},
        {"'.' then a TAB", "#5.\ta.cel", cel(5).named("a.cel")},
        {"'.' at the line end", "#5.", cel(5)},
        // Numbers too large for their field.
        {"object numbers above 65535 saturate, fix values do not", "#70000.99999 big.cel",
         cel(65535).fix(99999).named("big.cel")},
        {"65535 itself", "#65535.65536 a", cel(65535).fix(65536).named("a")},
        {"fix value beyond 32 bits saturates", "#1.99999999999 a",
         cel(1).fix(4294967295u).named("a")},
        {"both numbers saturated", "#70000.99999999999 big.cel",
         cel(65535).fix(4294967295u).named("big.cel")},
        {"a very long number", "#" + std::string(200, '9') + " a", cel(65535).named("a")},
        // No digit after '#': no cel, the line is ignored.
        {"no digit after '#'", "#a.cel", std::nullopt, kBadNumber},
        {"'#' alone", "#", std::nullopt, kBadNumber},
        {"blank after '#'", "# 1 a.cel", std::nullopt, kBadNumber},
        {"'.' after '#'", "#.5 a.cel", std::nullopt, kBadNumber},
        {"a double-byte character after '#'", sj("#１ a.cel"), std::nullopt, kBadNumber},
        // The set list: each one-digit token is a set; any other token is
        // kept as it stands. Today's sets number sets past 9: "10" is set
        // 10, which the ten sets of the model do not hold.
        {"set list 1 3", "#0 a.cel : 1 3 ;", cel(0).named("a.cel").inSets("  1   3             ")},
        {"set list 10 is no set of the ten", "#0 a.cel :10;",
         cel(0).named("a.cel").inSets(kNoSet).withSetTokens("10")},
        {"set list without digits", "#0 a.cel : x ;",
         cel(0).named("a.cel").inSets(kNoSet).withSetTokens("x")},
        {"':' without ';' is a set list too", "#0 a.cel : 1 3",
         cel(0).named("a.cel").inSets("  1   3             ")},
        {"':' without ';', a token that is no set digit", "#0 a.cel :" + std::string(25, '9'),
         cel(0).named("a.cel").inSets(kNoSet).withSetTokens(std::string(25, '9'))},
        {"':' at the line end", "#0 a.cel :", cel(0).named("a.cel").inSets(kNoSet)},
        {"set list tokens kept", "#4 hat.cel extra :0 10 12 3;",
         cel(4)
             .named("hat.cel")
             .inSets("0     3             ")
             .withTokens("extra")
             .withSetTokens("10 12")},
        {"a set list of one token past 9", "#175\tgirl-b.gif\t: 10 \t;",
         cel(175).named("girl-b.gif").inSets(kNoSet).withSetTokens("10")},
        {"set list tokens joined by one blank", "#1 a.cel :0 1 %x  y",
         cel(1).named("a.cel").inSets("0 1                 ").withSetTokens("%x y")},
        // The comment: everything after the first ';'.
        {"comment keeps its leading blanks", "#1 a.cel ;  two",
         cel(1).named("a.cel").withComment("  two")},
        {"comment held whole", "#1 a.cel ;" + std::string(700, 'c'),
         cel(1).named("a.cel").withComment(std::string(700, 'c'))},
        // Between the name and the set list (or the comment): the first
        // token of '*' and digits is the palette file choice; the tokens
        // the model has no field for are kept in their place.
        {"palette file before the set list", "#4 hat.cel *1 : 0 1 ;x",
         cel(4).named("hat.cel").inSets("0 1                 ").withComment("x").palette(1)},
        {"two-digit palette file between TABs", "#4\that.cel\t*11:0",
         cel(4).named("hat.cel").inSets("0                   ").palette(11)},
        {"palette file 0 before the comment", "#4 hat.cel *0 ;c",
         cel(4).named("hat.cel").withComment("c").palette(0)},
        {"palette file after another token", "#4 hat.cel other *2 :0",
         cel(4).named("hat.cel").inSets("0                   ").withTokens("other").palette(2)},
        {"no palette file", "#4 hat.cel", cel(4).named("hat.cel")},
        {"'*3' in the set list is no palette file", "#4 hat.cel : *3 ;",
         cel(4).named("hat.cel").inSets(kNoSet).withSetTokens("*3")},
        {"'*3' in the comment is no palette file", "#4 hat.cel ;*3",
         cel(4).named("hat.cel").withComment("*3")},
        {"'*x' is no palette file", "#4 hat.cel *x :0",
         cel(4).named("hat.cel").inSets("0                   ").withTokens("*x")},
        {"'*' alone is no palette file", "#4 hat.cel * :0",
         cel(4).named("hat.cel").inSets("0                   ").withTokens("*")},
        {"a token kept beside the palette file", "#4 hat.cel *1 %t50 : 0 1 ;x",
         cel(4)
             .named("hat.cel")
             .inSets("0 1                 ")
             .withComment("x")
             .withTokens("%t50")
             .palette(1)},
        {"tokens before the comment", "#1 a.cel b c ;comment: 1 2",
         cel(1).named("a.cel").withComment("comment: 1 2").withTokens("b c")},
        {"a double-byte ':' is a token", "#1 a.cel" + sj(" ：全角 ") + ";c",
         cel(1).named("a.cel").withComment("c").withTokens(sj("：全角"))},
    };
}

// The cel matches the fields of the case and belongs to no column, group
// or place.
void expectCel(const CelEntry& e, const CelFields& f) {
    EXPECT_EQ(e.objectNo, f.objectNo);
    EXPECT_EQ(e.fixValue, f.fixValue);
    EXPECT_EQ(e.name.str(), f.name);
    EXPECT_EQ(e.setFlags.str(), f.setFlags);
    EXPECT_EQ(e.comment.str(), f.comment);
    EXPECT_EQ(e.otherTokens, f.otherTokens);
    EXPECT_EQ(e.otherSetTokens, f.otherSetTokens);
    EXPECT_EQ(e.paletteMarked, f.paletteMarked);
    EXPECT_EQ(e.paletteFile, f.paletteFile);
    EXPECT_EQ(e.flags, 0);
    EXPECT_EQ(e.prev, nullptr);
    EXPECT_EQ(e.next, nullptr);
    EXPECT_EQ(e.groupHead, nullptr);
    EXPECT_TRUE(e.linesAbove.empty());
}

TEST(CelLineParser, GivesTheCelAndTheMessagesOfTheLine) {
    for (const CelLineCase& c : celLineCases()) {
        SCOPED_TRACE(c.what);
        const cel_line::Result r = cel_line::parse(c.line);
        EXPECT_EQ(r.messages, c.said.messages);
        ASSERT_EQ(r.ignored(), !c.cel.has_value());
        if (c.cel) expectCel(*r.cel, *c.cel);

        // The reader keeps that cel as the left column's only one and tells
        // the messages after the line's number.
        KissRig rig;
        CnfReader reader(rig.set, rig.report, rig.files);
        EXPECT_EQ(reader.parseCelLine(c.line, 7), c.cel.has_value());
        const auto cels = leftCels(rig.set);
        ASSERT_EQ(cels.size(), c.cel ? 1u : 0u);
        if (c.cel) expectCel(*cels[0], *c.cel);
        EXPECT_EQ(rig.report.text(), c.said.text);
    }
}

// The result is the line's alone: the same line read again, after other
// lines and bad ones, gives the same cel and messages.
TEST(CelLineParser, DependsOnTheLineAlone) {
    const std::string line = "#5.x.cel : 1 ;c";
    const cel_line::Result first = cel_line::parse(line);
    cel_line::parse("#a");
    cel_line::parse("#7.2 other.cel");
    const cel_line::Result again = cel_line::parse(line);
    ASSERT_FALSE(first.ignored());
    ASSERT_FALSE(again.ignored());
    EXPECT_EQ(again.messages, first.messages);
    EXPECT_EQ(again.cel->objectNo, first.cel->objectNo);
    EXPECT_EQ(again.cel->name, first.cel->name);
    EXPECT_EQ(again.cel->setFlags, first.cel->setFlags);
    EXPECT_EQ(again.cel->comment, first.cel->comment);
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
