// FKiSS references of kept lines: what is found where, and lines rewritten at those bytes only.
#include "kiss/fkiss_references.h"

#include "kiss/set_references.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

// One line to scan and the references expected from it. Objects and names are checked as two
// separate lists, so the order between an object and a name on the same line is not tested.
struct FindCase {
    const char* what;
    std::string line;
    // False for a plain comment, even one with the mark later in it, as in "; note ;@ map(#1)".
    bool code;
    std::vector<std::uint32_t> objects;  // numbers, in line order
    // An empty quoted text counts and is listed as "". Text in single quotes is not listed.
    std::vector<std::string> names;      // quoted texts, in line order
};

// The references as values, read back from their offsets.
void expectFound(const FindCase& c) {
    const fkiss::LineRefs refs = fkiss::findReferences(c.line);
    EXPECT_EQ(refs.code, c.code) << c.what;
    std::vector<std::uint32_t> numbers;
    for (const fkiss::ObjectRef& r : refs.objects) {
        numbers.push_back(r.number);
        // The offset points at the first digit, just past the '#', so it must be at least 1 for
        // this index to stay inside the line. In ";@press(#12)" the '#' is at 8, the offset is 9
        // and the length 2.
        EXPECT_EQ(c.line[r.offset - 1], '#') << c.what;
        // Compared as numbers, not as text, so that "007" agrees with 7.
        EXPECT_EQ(std::stoul(c.line.substr(r.offset, r.length)), r.number) << c.what;
    }
    std::vector<std::string> names;
    for (const fkiss::NameRef& r : refs.names) names.push_back(c.line.substr(r.offset, r.length));
    EXPECT_EQ(numbers, c.objects) << c.what;
    EXPECT_EQ(names, c.names) << c.what;
}

// A later ';' ends the code unless it is itself the mark: ";@ map(#5) ; was #6" gives only 5,
// while ";@press(#1) ;@ unmap(#2)" gives 1 and 2. A '#' in quotes is no reference, and an unclosed
// quote swallows what follows it.
TEST(FkissReferences, FoundInTheCodePartOnly) {
    const std::vector<FindCase> cases = {
        {"event header", ";@EventHandler", true, {}, {}},
        {"press of an object", ";@press(#12) unmap(\"hat.cel\")", true, {12}, {"hat.cel"}},
        {"several on one line",
         ";@  unmap(\"MEYES2.CEL\") unmap(\"MEYES3.CEL\") map(#3) move(#40,0,2)",
         true,
         {3, 40},
         {"MEYES2.CEL", "MEYES3.CEL"}},
        {"comment after code", ";@ map(#5) ; was #6, see \"old.cel\"", true, {5}, {}},
        {"blank before the mark", "  ;@ unmap(#7)", true, {7}, {}},
        {"plain comment", "; *set #0*", false, {}, {}},
        {"comment holding the mark later", "; note ;@ map(#1)", false, {}, {}},
        {"'#' inside a quoted text",
         ";@ notify(\"press #3 now\") debug('#4') map(#5)",
         true,
         {5},
         {"press #3 now"}},
        {"unclosed quote hides the rest", ";@ notify(\"#1 map(#2)", true, {}, {}},
        {"mark continued on the line", ";@press(#1) ;@ unmap(#2)", true, {1, 2}, {}},
        {"leading zeros", ";@ map(#007)", true, {7}, {}},
        {"'#' without digits", ";@ let(#A,1) map(#)", true, {}, {}},
        {"double-byte text around a name",
         sj(";@ unmap(\"帽子.CEL\") ; 帽子を外す #9"),
         true,
         {},
         {sj("帽子.CEL")}},
        {"empty quoted text", ";@ sound(\"\")", true, {}, {""}},
        {"code after a non-FKiSS head", "@x ;@ map(#2)", true, {2}, {}},
        {"image cel", ";@ map(\"stopsound1.gif\") sound(\"\") ;", true, {}, {"stopsound1.gif", ""}},
    };
    for (const FindCase& c : cases) expectFound(c);
}

TEST(FkissReferences, NamesAreComparedAsDosComparesThem) {
    const std::string line = sj(";@ unmap(\"Hat.Cel\") unmap(\"帽子.cel\")");
    const fkiss::LineRefs refs = fkiss::findReferences(line);
    // Stops the test here on a wrong count, because the checks below index both entries.
    ASSERT_EQ(refs.names.size(), 2u);
    EXPECT_TRUE(fkiss::namesFile(line, refs.names[0], "HAT.CEL"));
    // The whole name has to match; a leading part of it is not enough.
    EXPECT_FALSE(fkiss::namesFile(line, refs.names[0], "HAT.CE"));
    EXPECT_TRUE(fkiss::namesFile(line, refs.names[1], sj("帽子.CEL")));
}

struct RewriteCase {
    const char* what;
    std::string line;
    std::string after;
    // References left alone because the map lacks their number; in the renaming test, the count of
    // names replaced.
    std::size_t kept;
};

TEST(FkissReferences, RenumberingChangesOnlyTheNumbers) {
    // Old number to new. Going from 12 to 100 lengthens the line and so shifts the #3 after it, 7
    // maps to itself so "#007" must keep its zeros, and 55 is left out on purpose.
    const set_refs::NumberMap map = {{3, 0}, {12, 100}, {7, 7}};
    const std::vector<RewriteCase> cases = {
        {"two refs", ";@press(#12)\tmap(#3)  ; #3 stays in the comment",
         ";@press(#100)\tmap(#0)  ; #3 stays in the comment", 0},
        {"unchanged number keeps its bytes", ";@ map(#007) map(#3)", ";@ map(#007) map(#0)", 0},
        {"number no cel has", ";@ map(#55) map(#12)", ";@ map(#55) map(#100)", 1},
        {"quoted text untouched", ";@ notify(\"#3\") map(#3)", ";@ notify(\"#3\") map(#0)", 0},
        {"plain comment untouched", "; #3 and #12", "; #3 and #12", 0},
    };
    for (const RewriteCase& c : cases) {
        // The call edits its argument in place, so it works on a copy and the case stays intact
        // for comparison.
        std::string line = c.line;
        std::size_t kept = 0;
        // The result tells whether the line changed, independently of the kept count: with #55 and
        // #12 it is true while one reference is kept.
        EXPECT_EQ(set_refs::renumberLine(line, map, kept), c.line != c.after) << c.what;
        EXPECT_EQ(line, c.after) << c.what;
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

TEST(FkissReferences, RenamingChangesOnlyTheNamesOfTheFile) {
    const std::vector<RewriteCase> cases = {
        {"any case, written as typed", ";@ unmap(\"HAT.CEL\") map(\"hat.cel\") map(\"hat2.cel\")",
         ";@ unmap(\"Cap.cel\") map(\"Cap.cel\") map(\"hat2.cel\")", 2},
        {"comment keeps the old name", ";@ map(\"hat.cel\") ; \"hat.cel\"",
         ";@ map(\"Cap.cel\") ; \"hat.cel\"", 1},
        {"no code", "; map(\"hat.cel\")", "; map(\"hat.cel\")", 0},
    };
    for (const RewriteCase& c : cases) {
        std::string line = c.line;
        // Matching ignores case but the new name goes in exactly as given, so "HAT.CEL" and
        // "hat.cel" both become "Cap.cel" and the count is 2.
        EXPECT_EQ(set_refs::renameInLine(line, "HAT.CEL", "Cap.cel"), c.kept) << c.what;
        EXPECT_EQ(line, c.after) << c.what;
    }
}

}  // namespace
}  // namespace quillon::test
