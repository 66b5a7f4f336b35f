// The CNF reader: line kinds, header lines, set blocks, line ends, messages, split groups, opening.
#include "kiss/cnf_reader.h"

#include <random>

#include "kiss/cnf_layout.h"
#include "kiss_test_support.h"
#include "platform/dos/dos_text.h"

namespace quillon::test {
namespace {

// Reads CNF bytes into a fresh set.
struct ReadRig : KissRig {
    // The whole read happens inside the constructor, with a reader that lives only that long.
    // Tests look at what it left in the set and the report, which belong to the rig and outlive
    // it.
    explicit ReadRig(std::string_view bytes) {
        CnfReader reader(set, report, files);
        reader.readBytes(bytes);
    }
    std::string text() const { return report.text(); }
};

// With no lines there is no progress dot, so the text is just the line break that ends a read. The
// size and the border colour come back as defaults although no header line gave them.
TEST(CnfReader, EmptyFileGivesTheDefaults) {
    ReadRig r("");
    EXPECT_EQ(r.set.screenSize, "640,400");
    EXPECT_EQ(r.set.kcfName, "");
    EXPECT_EQ(r.set.outerColor, "0");
    EXPECT_TRUE(r.set.columns[0].empty());
    EXPECT_EQ(r.text(), "\n");
}

// One header line without its line end, the three values the set should then hold, and the text
// reported for it.
struct HeaderCase {
    std::string line;
    std::string screenSize, kcfName, outerColor;
    std::string said;
};

TEST(CnfReader, HeaderLines) {
    // A value runs to its first end mark: ')' for a size, a blank, TAB or ';' for a palette file
    // or a colour. So "(1,2) rest (3)" gives "1,2" and "%pal.kcf;x" gives "pal.kcf". The contents
    // are not checked: "[ab" gives "ab". An empty "()" is accepted silently, but an unclosed
    // "(640,400" empties the size and reports two message lines.
    const std::vector<HeaderCase> cases = {
        {"(640,400)", "640,400", "", "0", ".\n"},
        {"(64,40)", "64,40", "", "0", ".\n"},
        {"(1024,768)", "1024,768", "", "0", ".\n"},
        {"(1000,600)  ; Environment size", "1000,600", "", "0", ".\n"},
        {"(1,2) rest (3)", "1,2", "", "0", ".\n"},
        {"()", "", "", "0", ".\n"},
        {"(640,400", "", "", "0", ".1行目に文法エラーあり\n画面サイズ指定の()が閉じていません\n\n"},
        {"%pal.kcf ;comment", "640,400", "pal.kcf", "0", ".\n"},
        {"%palette01.kcf", "640,400", "palette01.kcf", "0", ".\n"},
        {"%abc", "640,400", "abc", "0", ".\n"},
        {"%pal.kcf;x", "640,400", "pal.kcf", "0", ".\n"},
        {"%a.kcf\t; TAB", "640,400", "a.kcf", "0", ".\n"},
        {"%a", "640,400", "a", "0", ".\n"},
        {"%", "640,400", "", "0", ".\n"},
        {"%.k", "640,400", ".k", "0", ".\n"},
        {"[12", "640,400", "", "12", ".\n"},
        {"[5", "640,400", "", "5", ".\n"},
        {"[5 ;black", "640,400", "", "5", ".\n"},
        {"[ab", "640,400", "", "ab", ".\n"},
        {"[219  ; Border color", "640,400", "", "219", ".\n"},
        {"[255,255,204", "640,400", "", "255,255,204", ".\n"},
        {"[", "640,400", "", "", ".\n"},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh rig for each case, so the two values a line does not mention must still show
        // their defaults.
        ReadRig r(c.line + "\r\n");
        EXPECT_EQ(r.set.screenSize.str(), c.screenSize);
        EXPECT_EQ(r.set.kcfName.str(), c.kcfName);
        EXPECT_EQ(r.set.outerColor.str(), c.outerColor);
        EXPECT_EQ(r.text(), c.said);
    }
}

// Every '%' line names the next palette file (the cels' "*n" count them
// from 0); the first one is the set's KCF. A '%' alone names none.
TEST(CnfReader, EveryPaletteLineNamesTheNextPaletteFile) {
    // The lone '%' takes no number, so "longname01.kcf" is file 2, not 3. The first cel's "*3"
    // therefore points past the last file, and it is kept as written instead of being dropped or
    // clamped.
    ReadRig r(
        "%body.kcf      ;palette 0\r\n%black.kcf\r\n%\r\n%longname01.kcf\r\n"
        "#1 a.cel *3 :0 ;\r\n#2 b.cel :0;\r\n#3 c.cel *0:1\r\n");
    EXPECT_EQ(r.set.kcfName.str(), "body.kcf");
    const std::vector<std::string> files = {"body.kcf", "black.kcf", "longname01.kcf"};
    EXPECT_EQ(r.set.paletteFiles, files);
    const auto cels = leftCels(r.set);
    ASSERT_EQ(cels.size(), 3u);
    EXPECT_EQ(cels[0]->paletteFile, 3);
    EXPECT_TRUE(cels[0]->paletteMarked);
    // Without a "*n" the cel also has file 0, so only paletteMarked tells it apart from an
    // explicit "*0".
    EXPECT_EQ(cels[1]->paletteFile, 0);
    EXPECT_FALSE(cels[1]->paletteMarked);
    EXPECT_EQ(cels[2]->paletteFile, 0);
    EXPECT_TRUE(cels[2]->paletteMarked) << "an explicit *0 is kept";
}

// Where each kept line goes: "H" before the header, "C<i>" above cel i, "S<s>"
// above set s's record, "T" after the records. Lines of blanks, the
// writer's own header and the lines the model takes are not kept.
std::string placesOfKeptLines(const SetModel& set) {
    std::string out;
    // The brackets make leading blanks and TABs of a kept line visible in a failed comparison.
    auto add = [&out](const KeptLines& lines, const std::string& where) {
        for (const std::string& l : lines) out += where + "[" + l + "] ";
    };
    add(set.headLines, "H");
    // The number counts up for cels without kept lines too, so "C1" means the second cel and not
    // the second cel that has comments.
    int i = 0;
    for (const CelEntry* e : leftCels(set)) add(e->linesAbove, "C" + std::to_string(i++));
    // Sets come after cels and the trailing lines last, whatever the order in the file, so an
    // expected string is sorted by place first and by file order only within a place.
    for (int s = 0; s < 10; ++s)
        add(set.linesAboveSet[static_cast<std::size_t>(s)], "S" + std::to_string(s));
    add(set.trailingLines, "T");
    return out;
}

TEST(CnfReader, KeptLinesStayWhereTheyMean) {
    const std::string rule = cnf_layout::ruleLine();
    struct Case {
        const char* what;
        std::string file;  // lines joined by CR LF
        std::string places;
        std::size_t count;
    };
    // A kept line waits for the next cel or set record and is put above it; header lines do not
    // claim it once cels have begun, so "; pal" before "%b.kcf" goes to the cel after it. A
    // comment inside a record cannot stay there: " ; in" waits for a third record, and as none
    // comes it ends up in the trailing lines. Ten "$0 *" lines use up the sets, so an eleventh
    // record is kept as text together with its continuation lines.
    const std::vector<Case> cases = {
        {"comments around the header go before it", "; top\n(640,400)\n; mid\n%a.kcf\n[0\n#1 a.cel",
         "H[; top] H[; mid] ", 2},
        {"after the header, above the first cel", "(1,1)\n; one\n;@ two\n#1 a\n#2 b",
         "C0[; one] C0[;@ two] ", 2},
        {"above a later cel", "#1 a\n;c\n#2 b", "C1[;c] ", 1},
        {"a header line after the cels moves, its comment stays", "#1 a\n; pal\n%b.kcf\n#2 b",
         "C1[; pal] ", 1},
        {"after the last cel: before the first record", "#1 a\n;@EventHandler\n;@ map(#1)\n$0 1,1",
         "S0[;@EventHandler] S0[;@ map(#1)] ", 2},
        {"after the last cel without records", "#1 a\n;@end", "S0[;@end] ", 1},
        {"between records and after them", "$0 1,1\n; two\n$0 2,2\n ; in\n 3,3\n; end",
         "S1[; two] T[ ; in] T[; end] ", 3},
        {"an eleventh record and its lines are kept whole",
         "$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 1,1\n 2,2\n;x",
         "T[$0 1,1] T[ 2,2] T[;x] ", 3},
        {"a record past the tenth stays after the records, a cel after it or not",
         "$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n$0 *\n;c\n$0 1,1\n;d\n 2,2\n#1 a",
         "T[;c] T[$0 1,1] T[;d] T[ 2,2] ", 4},
        // "(open" is a header line of its own (no size): what came before it stays before the
        // header.
        {"lines of other kinds", "=\nfoo\n\tbar\n #x\n#\n(open\n#1 a",
         "H[=] H[foo] H[\tbar] H[ #x] H[#] ", 5},
        {"blank lines carry nothing", "  \n\t\n\n#1 a", "", 0},
        {"the writer's own header is not kept",
         rule + "\n;     OLD.CNF\n" + rule + "\n\n(640,400)\n#1 a", "", 0},
        {"a rule elsewhere is kept", "#1 a\n" + rule + "\n#2 b", "C1[" + rule + "] ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes;
        // The table writes a plain line feed for each line end, and this turns it into CR LF. The
        // last line of a case gets its own CR LF when the rig is built.
        for (char ch : c.file) bytes += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        ReadRig r(bytes + "\r\n");
        EXPECT_EQ(placesOfKeptLines(r.set), c.places);
        // The set's own count has to agree with the places listed above, so a line held somewhere
        // the helper does not look would show as a difference.
        EXPECT_EQ(r.set.keptLineCount(), c.count);
    }
}

// The header lines keep what follows their value, and the value itself is whole.
TEST(CnfReader, HeaderLinesKeepWhatFollowsTheirValue) {
    // Each tail starts right after the value and includes the blanks or TABs before the ';', so
    // the spacing of the line can be written back unchanged.
    ReadRig r(
        "(1000,600)  ; Environment size\r\n%body.kcf      ;palette 0\r\n%b.kcf\r\n"
        "[0\t\t\t; back colour\r\n");
    EXPECT_EQ(r.set.screenSize, "1000,600");
    EXPECT_EQ(r.set.screenSizeTail, "  ; Environment size");
    // The tails run parallel to the palette files: a '%' line with nothing after its name still
    // adds an empty string, or later tails would belong to the wrong file.
    EXPECT_EQ(r.set.paletteTails, (std::vector<std::string>{"      ;palette 0", ""}));
    EXPECT_EQ(r.set.outerColor, "0");
    EXPECT_EQ(r.set.outerColorTail, "\t\t\t; back colour");
    // Tails belong to their header lines and do not count as kept lines.
    EXPECT_EQ(r.set.keptLineCount(), 0u);
}

TEST(CnfReader, LineKindsAndTheirMessages) {
    // Line 2 (TAB), 3 (letter), 4 (digit) and 8 (a byte of Shift-JIS) are
    // grammar errors; '=' and ';' lines, empty lines and blank lines outside
    // a set block are not.
    ReadRig r(sj("=== title\r\n\tTAB\r\nabc\r\n9\r\n\r\n   \r\n;comment\r\nあ\r\n#1 a.cel\r\n"));
    EXPECT_EQ(r.text(),
              "..\n2行目に文法エラーあり\n.\n3行目に文法エラーあり\n.\n4行目に文法エラーあり\n"
              "....\n8行目に文法エラーあり\n.\n");
    ASSERT_EQ(leftCels(r.set).size(), 1u);
}

TEST(CnfReader, MessagesOfCelLinesFollowTheDots) {
    // The two errors end differently. "#x" has no mark number, so the line is dropped. "#2.y" has
    // a number but no digits after the dot, so the fix value becomes 0 and the rest, "y", is the
    // name. The comma at the end is the single comparison between the two cels that remain.
    ReadRig r("#1 a.cel\r\n#x\r\n#2.y\r\n");
    EXPECT_EQ(r.text(),
              "..2行目に文法エラーあり\nマーク番号指定が間違っています。\n2行を無視します。\n"
              ".3行目に文法エラーあり\n固定値指定が間違っています。\n固定値を0に設定します。\n,\n");
    const auto cels = leftCels(r.set);
    ASSERT_EQ(cels.size(), 2u);
    EXPECT_EQ(cels[1]->name, "y");
}

TEST(CnfReader, SetBlocksAndContinuationLines) {
    ReadRig r(
        "$1 1,1\r\n"
        " 2,2\r\n"      // continues set 0: object 1
        ";note\r\n"     // a comment does not end the block
        "\r\n"          // nor does an empty line
        " 3,3\r\n"      // object 2
        "$2 4,4\r\n"    // set 1
        "=\r\n"         // ends the block
        " 5,5\r\n"      // ignored
        "$3\r\n"        // set 2, group only
        " 6,6\r\n"      // set 2: object 0
        "#0 a.cel\r\n"  // ends the block
        " 7,7\r\n");    // ignored
    // The order of the '$' lines picks the set, and the number after '$' is only its palette
    // group: "$1" fills set 0 and "$2" set 1. The fourth set has no line and keeps the default
    // "0".
    EXPECT_EQ(r.set.paletteGroups[0], "1");
    EXPECT_EQ(r.set.paletteGroups[1], "2");
    EXPECT_EQ(r.set.paletteGroups[2], "3");
    EXPECT_EQ(r.set.paletteGroups[3], "0");
    EXPECT_EQ(r.set.positions.at(0, 0), "1,1");
    EXPECT_EQ(r.set.positions.at(1, 0), "2,2");
    EXPECT_EQ(r.set.positions.at(2, 0), "3,3");
    // Positions are addressed as object, then set. Set 0 got three positions from three lines, so
    // object 3 is the first that is still unset.
    EXPECT_EQ(r.set.positions.at(3, 0), "*");
    EXPECT_EQ(r.set.positions.at(0, 1), "4,4");
    // Had the '=' line not ended the block, " 5,5" would have landed here as object 1 of set 1.
    EXPECT_EQ(r.set.positions.at(1, 1), "*");
    // A '$' line without positions still opens a block, and its first continuation line starts at
    // object 0. The " 7,7" after the cel line would have become object 1.
    EXPECT_EQ(r.set.positions.at(0, 2), "6,6");
    EXPECT_EQ(r.set.positions.at(1, 2), "*");
    // Twelve lines give twelve dots. The two indented lines outside a block are dropped without a
    // message, and a single cel has nothing to be compared with, so no comma follows.
    EXPECT_EQ(r.text(), "............\n");
}

TEST(CnfReader, LineEndsCtrlZAndWholeLines) {
    // CR alone, LF alone and CR LF all end a line; Ctrl-Z ends the file.
    ReadRig ends("#1 a.cel\r#2 b.cel\n#3 c.cel\r\n#4 d.cel\x1a#5 e.cel\r\n");
    const auto cels = leftCels(ends.set);
    // The fourth line has no line end of its own; Ctrl-Z closes it, and the cel is still read
    // while the fifth is not.
    ASSERT_EQ(cels.size(), 4u);
    EXPECT_EQ(cels[3]->name, "d.cel");
    // Four cels with four different numbers are compared pair by pair, 3 + 2 + 1 = 6 commas after
    // the four dots.
    EXPECT_EQ(ends.text(), "....,,,,,,\n");

    // Lines are held whole, also past the 255 bytes of the old sets: all
    // 100 tokens of 4 bytes after "$0" are read.
    std::string line = "$0";
    for (int i = 0; i < 100; ++i) line += " 1,1";
    ReadRig whole(line + "\r\n(1,2)\r\n");
    // Each token takes 4 bytes after the 2 of "$0", so object 62 ends at byte 254 and object 63
    // would straddle byte 255. Object 99 is the last token of the 402-byte line.
    EXPECT_EQ(whole.set.positions.at(62, 0), "1,1");
    EXPECT_EQ(whole.set.positions.at(99, 0), "1,1");
    EXPECT_EQ(whole.set.positions.at(100, 0), "*");
    EXPECT_EQ(whole.set.screenSize, "1,2") << "the next line is read as usual";

    // A header line whose ')' lies past byte 255 is closed.
    ReadRig wide("(" + std::string(300, '1') + ")\r\n");
    EXPECT_EQ(wide.set.screenSize, std::string(300, '1'));
    // A cel line of a text box: its comment is held whole.
    const std::string comment =
        ";%size[450,322] %attributes[text=\"" + std::string(600, 't') + "\"]";
    ReadRig box("#118.9999   ngldl.textbox                  : 5     " + comment + "\r\n");
    ASSERT_EQ(leftCels(box.set).size(), 1u);
    // The stored comment begins after the ';', so the mark is put back before comparing.
    EXPECT_EQ(";" + leftCels(box.set)[0]->comment.str(), comment);
}

TEST(CnfReader, EleventhAndLaterSetLinesChangeNothing) {
    std::string ten;
    // Set s gets palette group s and position "s,1", so any later line that slipped through would
    // show, whichever set it hit.
    for (int s = 0; s < 10; ++s)
        ten += "$" + std::to_string(s) + " " + std::to_string(s) + ",1\r\n";
    // 70,000 more '$' lines: the set index would wrap round a 16-bit counter.
    std::string many = ten;
    // With a 16-bit index the 65,537th '$' line would be set 0 again, and "9,9" would overwrite
    // the first sets. The " 8,8" lines check that a continuation of a surplus record does not
    // reach object 1 of an earlier set.
    for (int i = 0; i < 70000; ++i) many += "$9 9,9\r\n 8,8\r\n";
    ReadRig r(many);
    for (int s = 0; s < 10; ++s) {
        EXPECT_EQ(r.set.paletteGroups[s].str(), std::to_string(s));
        EXPECT_EQ(r.set.positions.at(0, s).str(), std::to_string(s) + ",1");
        EXPECT_EQ(r.set.positions.at(1, s), "*");
    }
}

// The pass as described, one comparison at a time, for comparing with the reader's.
void referenceLink(SetModel& set, KissReport& report) {
    for (CelEntry* a = set.columns[0].first; a != nullptr; a = a->next) {
        // A cel that has joined a group starts no comparisons of its own, since its head has
        // already been compared with all the cels after it.
        if (a->isSplitMember()) continue;
        for (CelEntry* b = a->next; b != nullptr; b = b->next) {
            // Skipping comes before the mark, so a cel that is already a member costs no comma.
            // The comma count depends on this order.
            if (b->isSplitMember()) continue;
            report.mark(',', 1);
            // The later cel joins the earlier one. As the outer loop goes forward, the head is the
            // first cel with that number.
            if (a->objectNo == b->objectNo) SetModel::joinSplitGroup(b, a);
        }
    }
}

TEST(CnfReader, SplitGroupsJoinTheFirstCelOfEachNumber) {
    ReadRig r("#5 a.cel\r\n#6 b.cel\r\n#5 c.cel\r\n#5 d.cel\r\n");
    const auto cels = leftCels(r.set);
    ASSERT_EQ(cels.size(), 4u);
    EXPECT_FALSE(cels[0]->isSplitMember());
    // The head itself carries no flag and no pointer, so from its own fields it looks just like
    // the single cel b.
    EXPECT_EQ(cels[0]->groupHead, nullptr);
    EXPECT_FALSE(cels[1]->isSplitMember());
    EXPECT_EQ(cels[2]->groupHead, cels[0]);
    // The fourth cel points straight at the first and not at the third: groups are flat, not
    // chains.
    EXPECT_EQ(cels[3]->groupHead, cels[0]);
    EXPECT_TRUE(cels[2]->isSplitMember());
    EXPECT_EQ(cels[3]->flags, CelFlag::splitMember);
    // a: 3 comparisons (b, c, d); b: none (c and d are members by then).
    EXPECT_EQ(r.text(), "....,,,\n");
}

TEST(CnfReader, SplitPassMatchesTheOneComparisonAtATimeReference) {
    // The fixed seed repeats the same forty files on each run, so a failing round can be found
    // again by its number.
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        // Up to 299 cels share at most 40 numbers, which gives many groups in most files; a count
        // of 0 covers a file without cels.
        const int n = static_cast<int>(rng() % 300);
        const int numbers = 1 + static_cast<int>(rng() % 40);
        std::string cnf;
        for (int i = 0; i < n; ++i) {
            cnf += "#" + std::to_string(rng() % numbers) + " c" + std::to_string(i) + ".cel\r\n";
        }
        ReadRig fast(cnf);

        KissRig slow;
        // The reference rig gets its dots in one go, one for each line, because parsing cel lines
        // directly does not pass through the loop that reports them. The dots must come before the
        // commas, as in a real read.
        slow.report.mark('.', static_cast<std::uint64_t>(n));
        CnfReader parser(slow.set, slow.report, slow.files);
        // Only the parsing of a line is borrowed from the reader. Joining is left to the reference
        // pass, so the two ways of linking stay independent.
        for (const std::string& line : dos_text::splitLines(cnf)) parser.parseCelLine(line, 1);
        referenceLink(slow.set, slow.report);
        // A read ends with a line break, so the reference adds one before the two texts are
        // compared.
        slow.report.line("");

        const auto a = leftCels(fast.set);
        const auto b = leftCels(slow.set);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i]->flags, b[i]->flags);
            EXPECT_EQ(a[i]->objectNo, b[i]->objectNo);
            // The two sets hold different objects, so heads are compared by their place in their
            // own list. No head gives -1, while a head that is not in the list gives the list's
            // size and so cannot pass for none.
            const auto headIndex = [](const std::vector<const CelEntry*>& v, const CelEntry* h) {
                return h == nullptr
                           ? -1
                           : static_cast<int>(std::find(v.begin(), v.end(), h) - v.begin());
            };
            EXPECT_EQ(headIndex(a, a[i]->groupHead), headIndex(b, b[i]->groupHead));
        }
        // Comparing the whole text also compares the number of commas, so a faster pass must still
        // report each comparison the slow one makes.
        EXPECT_EQ(fast.report.said, slow.report.said) << "round " << round;
    }
}

TEST(CnfReader, HostileInputNeitherCrashesNorHangs) {
    std::mt19937 rng(11);
    std::string garbage(1 << 20, '\0');
    for (char& c : garbage) c = static_cast<char>(rng());

    std::string nuls = "#1\0a.cel\r\n$0\0 1,1\r\n(\0)\r\n";
    nuls.append(1000, '\0');

    // A double-byte character past byte 255.
    std::string cutPair = "#1 " + std::string(251, 'n') + sj("あ") + "\r\n";

    std::string manyCels;
    // All the cels have number 3, so the first one is compared with the 99,999 others and becomes
    // the head of them all.
    for (int i = 0; i < 100000; ++i) manyCels += "#3 x" + std::to_string(i % 1000) + ".cel ;c\r\n";

    const std::vector<std::pair<const char*, std::string>> inputs = {
        {"binary garbage", garbage},
        {"a 10 MB line", "#1 " + std::string(10 << 20, 'x')},
        {"no line end", "$0 1,1 2,2"},
        {"NUL bytes", nuls},
        {"double-byte character past byte 255", cutPair},
        {"100,000 cel lines of one object", manyCels},
        {"only line ends", std::string(200000, '\r')},
    };
    for (const auto& [what, bytes] : inputs) {
        SCOPED_TRACE(what);
        ReadRig r(bytes);
        for (const CelEntry* e : leftCels(r.set)) {
            // Name and comment are both cut from the input, so together they can't be longer than
            // it.
            EXPECT_LE(e->name.size() + e->comment.size(), bytes.size());
            // Twenty bytes hold ten sets, two bytes for each, whatever the line looked like.
            EXPECT_EQ(e->setFlags.size(), 20u);
        }
        // This must stop the test when it fails, because calling back() on an empty string is
        // undefined.
        ASSERT_FALSE(r.report.said.empty());
        EXPECT_EQ(r.report.said.back(), '\n') << "the read ends with a line break";
    }
    ReadRig cut(cutPair);
    ASSERT_EQ(leftCels(cut.set).size(), 1u);
    // "#1 " and the 251 letters take 254 bytes, so the double-byte character lies on bytes 255 and
    // 256. A cut at 255 would leave half of it in the name.
    EXPECT_EQ(leftCels(cut.set)[0]->name.str(), std::string(251, 'n') + sj("あ"));
    ReadRig many(manyCels);
    const auto cels = leftCels(many.set);
    ASSERT_EQ(cels.size(), 100000u);
    EXPECT_EQ(cels.back()->groupHead, cels.front());
}

TEST(CnfReader, ReadOpensTheNamedFileAndReportsFailures) {
    TempDir dir;
    writeHostFile(dir / "KISS.CNF", "#1 a.cel\r\n");
    ::mkdir((dir / "SUB").c_str(), 0755);
    writeHostFile(dir / "SUB" / "IN.CNF", "#2 b.cel\r\n");
    ::mkdir((dir / "DIR.CNF").c_str(), 0555);

    // The fatal message comes back in the result, while the other text goes to the report; a
    // failed read puts just its closing line break there.
    struct Case {
        const char* name;
        bool ok;
        std::string fatal;  // UTF-8
        std::string said;   // UTF-8
        std::size_t cels;
    };
    // The lower-case name finds the upper-case file. A missing file and a missing directory give
    // the same message, but a folder with the right name gives another, because something is there
    // and can't be read as a file.
    const std::vector<Case> cases = {
        {"KISS.CNF", true, "", ".\n", 1},
        {"kiss.cnf", true, "", ".\n", 1},
        {"SUB/IN.CNF", true, "", ".\n", 1},
        {"NONE.CNF", false, "IN_CNF file がありません。", "\n", 0},
        {"NODIR/IN.CNF", false, "IN_CNF file がありません。", "\n", 0},
        {"DIR.CNF", false, "ファイルエラーです。", "\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KissRig rig(dir.path());
        CnfReader reader(rig.set, rig.report, rig.files);
        const StepResult result = reader.read(c.name);
        EXPECT_EQ(result.ok, c.ok);
        // The result carries its message in the program's code page, so it is converted before it
        // meets the UTF-8 of the table.
        EXPECT_EQ(cp932::toUtf8(result.fatalMessage), c.fatal);
        EXPECT_EQ(rig.report.text(), c.said);
        // A failed read leaves no cels, so a caller sees an empty set and not a partly filled one.
        EXPECT_EQ(leftCels(rig.set).size(), c.cels);
    }
    EXPECT_EQ(modeOf(dir / "DIR.CNF"), 0555u) << "a failed open leaves the attributes as they were";
}

TEST(CnfReader, ReadOnlyFileIsReadAndStaysReadOnly) {
    TempDir dir;
    writeHostFile(dir / "RO.CNF", "#1 a.cel\r\n(1,1)\r\n");
    ::chmod((dir / "RO.CNF").c_str(), 0444);
    KissRig rig(dir.path());
    CnfReader reader(rig.set, rig.report, rig.files);
    // The mode has no write bit, so a reader that asked for write access could fail here for an
    // ordinary user, and one that changed the mode to get in would be caught by the check below.
    ASSERT_TRUE(reader.read("RO.CNF").ok);
    EXPECT_EQ(rig.set.screenSize, "1,1");
    EXPECT_EQ(modeOf(dir / "RO.CNF"), 0444u);
}

TEST(CnfReader, LeavesNamesAndTheChangeFlagAlone) {
    KissRig rig;
    rig.set.cnfInputName = "IN.CNF";
    rig.set.cnfOutputName = "OUT.CNF";
    CnfReader reader(rig.set, rig.report, rig.files);
    reader.readBytes("#1 a.cel\r\n");
    EXPECT_EQ(rig.set.cnfInputName, "IN.CNF");
    EXPECT_EQ(rig.set.cnfOutputName, "OUT.CNF");
    // Filling the set from a file does not count as a change, so saving stays off after a read.
    EXPECT_FALSE(rig.set.saveAllowed);
}

}  // namespace
}  // namespace quillon::test
