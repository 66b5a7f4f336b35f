// The cel-line parser's results read directly: the cel a '#' line gives and the messages it earns.
#include <optional>

#include "kiss/cel_line_parser.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

using Msgs = std::vector<KissMsg>;

// The fields a '#' line fills; the others keep their start values.
struct CelFields {
    std::uint16_t objectNo;
    std::uint32_t fixValue;
    std::string name;
    std::string setFlags;
    std::string comment;
    std::string otherTokens;
    std::string otherSetTokens;
    bool paletteMarked;
    std::uint16_t paletteFile;
};

struct ResultCase {
    const char* what;
    std::string line;              // CP932
    std::optional<CelFields> cel;  // none: the line is ignored
    Msgs messages;                 // in the order shown
};

const Msgs kBadNumber = {KissMsg::syntaxError, KissMsg::badObjectNo, KissMsg::lineIgnored};
const Msgs kBadFix = {KissMsg::syntaxError, KissMsg::badFixValue, KissMsg::fixValueZero};
const std::string kAll{allSets};
const std::string kNoSet(20, ' ');

std::vector<ResultCase> resultCases() {
    return {
        // Good lines: every field the line carries, and no message.
        {"every field",
         "#12.3\tHAT.CEL *2 %t50 : 0 2 12 ;a hat",
         CelFields{12, 3, "HAT.CEL", "0   2               ", "a hat", "%t50", "12", true, 2},
         {}},
        {"number alone", "#42", CelFields{42, 0, "", kAll, "", "", "", false, 0}, {}},
        {"no name, a set list",
         "#9\t : 1 ;c",
         CelFields{9, 0, "", "  1                 ", "c", "", "", false, 0},
         {}},
        {"saturated numbers",
         "#70000.99999999999 big.cel",
         CelFields{65535, 4294967295u, "big.cel", kAll, "", "", "", false, 0},
         {}},
        {"Shift-JIS name and comment",
         sj("#1 帽子.cel *0 ;赤い帽子"),
         CelFields{1, 0, sj("帽子.cel"), kAll, sj("赤い帽子"), "", "", true, 0},
         {}},
        // A '.' without digits: only a byte other than a blank or TAB after
        // it is wrong; the cel is given with the fix value 0 either way.
        {"'.' then a letter", "#5.x.cel : 1",
         CelFields{5, 0, "x.cel", "  1                 ", "", "", "", false, 0}, kBadFix},
        {"'.' then '*': the '*' begins the name", "#5.*1",
         CelFields{5, 0, "*1", kAll, "", "", "", false, 0}, kBadFix},
        {"'.' then a blank", "#5. a.cel", CelFields{5, 0, "a.cel", kAll, "", "", "", false, 0}, {}},
        {"'.' then a TAB", "#5.\ta.cel", CelFields{5, 0, "a.cel", kAll, "", "", "", false, 0}, {}},
        {"'.' at the line end", "#5.", CelFields{5, 0, "", kAll, "", "", "", false, 0}, {}},
        // No digit after '#': no cel, the line is ignored.
        {"a letter after '#'", "#a.cel", std::nullopt, kBadNumber},
        {"'#' alone", "#", std::nullopt, kBadNumber},
        {"blank after '#'", "# 1 a.cel", std::nullopt, kBadNumber},
        {"'.' after '#'", "#.5 a.cel", std::nullopt, kBadNumber},
        {"a double-byte character after '#'", sj("#１ a.cel"), std::nullopt, kBadNumber},
    };
}

TEST(CelLineResult, GivesTheCelAndTheMessagesOfTheLine) {
    for (const ResultCase& c : resultCases()) {
        SCOPED_TRACE(c.what);
        const cel_line::Result r = cel_line::parse(c.line);
        EXPECT_EQ(r.messages, c.messages);
        ASSERT_EQ(r.ignored(), !c.cel.has_value());
        if (!c.cel) continue;
        const CelEntry& e = *r.cel;
        const CelFields& f = *c.cel;
        EXPECT_EQ(e.objectNo, f.objectNo);
        EXPECT_EQ(e.fixValue, f.fixValue);
        EXPECT_EQ(e.name.str(), f.name);
        EXPECT_EQ(e.setFlags.str(), f.setFlags);
        EXPECT_EQ(e.comment.str(), f.comment);
        EXPECT_EQ(e.otherTokens, f.otherTokens);
        EXPECT_EQ(e.otherSetTokens, f.otherSetTokens);
        EXPECT_EQ(e.paletteMarked, f.paletteMarked);
        EXPECT_EQ(e.paletteFile, f.paletteFile);
        // A parsed cel belongs to no column, group or place yet.
        EXPECT_EQ(e.flags, 0);
        EXPECT_EQ(e.prev, nullptr);
        EXPECT_EQ(e.next, nullptr);
        EXPECT_EQ(e.groupHead, nullptr);
        EXPECT_TRUE(e.linesAbove.empty());
    }
}

// The result is the line's alone: the same line read again, after other
// lines and bad ones, gives the same cel and messages.
TEST(CelLineResult, DependsOnTheLineAlone) {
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

}  // namespace
}  // namespace quillon::test
