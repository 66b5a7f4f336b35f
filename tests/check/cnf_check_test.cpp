// The CNF check on small hand-made sets: each finding from the CNF and files that earn it.
#include "check/cnf_check.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/catalog/catalog.h"
#include "platform/dos/dos_files.h"
#include "support/cel_files.h"
#include "support/english_texts.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

// The English the check speaks in these tests.
using test::englishTexts;

// The check's own Japanese: no catalog.
const Catalog& japanese() {
    // The static local is built on the first call and outlives it, so the returned reference stays
    // valid for as long as a test needs it.
    static const Catalog catalog;
    return catalog;
}

using test::TempDir;

// A headed cel file of palette numbers: 4 bits, w x h, placed at (x, y) in its object's box.
std::string headedCel(int w, int h, int x = 0, int y = 0, int bits = 4) {
    // Two 4-bit pixels share a byte and an odd width rounds up, so w = 5 gives 3 bytes a row.
    // Other depths do not round: 2 pixels of 32 bits give 8 bytes, and w * bits must be a multiple
    // of 8 or the row comes out short.
    const int rowBytes = bits == 4 ? (w + 1) / 2 : w * bits / 8;
    // The pixel data is all zeros, since the cases using this cel look at its size, offset and
    // depth, not its picture. The last argument must follow the depth: 0x21 goes with 32 bits
    // alone.
    const std::vector<std::uint8_t> bytes = test::kissCel(
        bits, w, h, x, y, std::vector<std::uint8_t>(static_cast<std::size_t>(rowBytes * h)),
        bits == 32 ? 0x21 : 0x20);
    // The iterator pair copies every byte, zeros included; building the string from a char pointer
    // would stop at the first zero.
    return {bytes.begin(), bytes.end()};
}

// A headed palette file of `palettes` palettes of 16 colours, 12 bits.
std::string headedKcf(int palettes) {
    // A 12-bit colour takes two bytes, so headedKcf(2) carries 2 * 16 * 2 = 64 bytes of colours
    // behind its header.
    const std::vector<std::uint8_t> bytes = test::kissKcf(
        12, 16, palettes, std::vector<std::uint8_t>(static_cast<std::size_t>(palettes * 16 * 2)));
    return {bytes.begin(), bytes.end()};
}

// The old cel form of 4 x 2 pixels, and the old 320-byte palette file.
std::string oldCel() {
    const std::vector<std::uint8_t> bytes = test::celFile(4, 2, {{1, 1, 1, 1}, {1, 1, 1, 1}});
    return {bytes.begin(), bytes.end()};
}
// Parentheses matter here: they ask for 320 copies of the zero byte, where braces would make a
// string of two characters.
const std::string kOldKcf(320, '\0');

// One folder and what the check must say of it. The files are written beside SET.CNF under the
// names given, and expected is in the order the findings are reported; an empty list means that no
// finding at all may appear.
struct Case {
    const char* what;
    std::string cnf;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> expected;  // "LINE: error|warning: text"
};

// Each case a CNF with its files and every finding the check reports, in English.
std::vector<Case> cases() {
    // The good palette file and cel most cases share. A case earns its finding by leaving one out,
    // or by putting other bytes under the same name.
    const std::pair<std::string, std::string> kcf{"A.KCF", kOldKcf};
    const std::pair<std::string, std::string> cel{"A.CEL", oldCel()};
    // Lines in the expected texts count from 1 within the CNF string. In the play field case B.CEL
    // is 10 wide, sits at 45 in its box and is placed at 50, so it ends at 105, beyond 100; A.CEL
    // leaves the field in set 1 too but is reported once. In the positions case the unreadable $x
    // line still counts as set 1, which makes the last line set 2. The long line is 13 bytes plus
    // 300, hence 313.
    return {
        {"a clean set", "(640,400)\n%A.KCF\n#0 A.CEL :0\n$0 10,10\n", {kcf, cel}, {}},
        {"a missing cel and a missing palette file",
         "%B.KCF\n#0 A.CEL :0\n#1 NONE.CEL :0\n$0 1,1 1,1\n",
         {cel},
         {"1: error: palette file B.KCF does not exist",
          "3: error: cel file NONE.CEL does not exist"}},
        {"an unreadable cel and palette file",
         "%A.KCF\n#0 A.CEL :0\n$0 1,1\n",
         {{"A.KCF", "KiSS\x10\x05"},
          {"A.CEL", std::string("KiSS\x20\x07") + std::string(30, '\1')}},
         {"1: error: palette file A.KCF cannot be read (not a palette file of a known form, or "
          "cut short)",
          "2: error: cel file A.CEL cannot be read (its header is of no known kind)"}},
        {"a short cel",
         "%A.KCF\n#0 A.CEL :0\n$0 1,1\n",
         {kcf, {"A.CEL", headedCel(8, 8).substr(0, 40)}},
         {"2: warning: cel file A.CEL is shorter than its header says"}},
        {"a palette cel without a palette file",
         "#0 A.CEL :0\n$0 1,1\n",
         {cel},
         {"1: error: cel A.CEL needs a palette file and the CNF names none"}},
        {"a 32-bit cel needs no palette file",
         "#0 A.CEL :0\n$0 1,1\n",
         {{"A.CEL", headedCel(2, 2, 0, 0, 32)}},
         {}},
        {"a palette file choice beyond the '%' lines",
         "%A.KCF\n#0 A.CEL *2 :0\n$0 1,1\n",
         {kcf, cel},
         {"2: warning: palette file *2 is not named (1 '%' lines)"}},
        {"names: not 8.3, another case on the disk",
         "%A.KCF\n#0 LONGNAME9.CEL :0\n#1 a.cel :0\n$0 1,1 1,1\n",
         {kcf, cel, {"LONGNAME9.CEL", oldCel()}},
         {"2: warning: LONGNAME9.CEL is not a DOS 8.3 name",
          "3: warning: a.cel is A.CEL on the disk"}},
        {"objects above the old limits, once each",
         "%A.KCF\n#128 A.CEL :0\n#128 A.CEL :1\n#256 A.CEL :0\n",
         {kcf, cel},
         {"2: warning: object 128 is above 127 (old viewers hold 128 objects, 0-127)",
          "4: warning: object 256 is above 255 (some viewers hold 256 objects, 0-255)"}},
        {"a cel in no set, and a part that is no file",
         "%A.KCF\n#0 A.CEL :\n#1 Menu.Item :\n$0 1,1 1,1\n",
         {kcf, cel},
         {"2: warning: cel A.CEL is in no set",
          "3: warning: Menu.Item is no file, nor the name of a cel or picture (a part only some "
          "viewers know?)"}},
        {"a cel twice in one object: in a shared set only",
         "%A.KCF\n#0 A.CEL :0\n#0 A.CEL :1\n#0 A.CEL :0 1\n$0 1,1\n",
         {kcf, cel},
         {"4: warning: cel A.CEL is named twice in object 0 (line 2 too)"}},
        {"positions: unreadable tokens and a bad group",
         "%A.KCF\n#0 A.CEL :0 1 2\n#1 A.CEL :0 1 2\n$0 1,1 ,,\n$x 1,1\n$0 * 286,\n",
         {kcf, cel},
         {"4: error: position ,, (object 1, set 0) cannot be read",
          "5: error: palette group \"x\" after '$' cannot be read",
          "6: error: position 286, (object 1, set 2) cannot be read"}},
        {"a cel outside the play field, once an object",
         "(100,100)\n%A.KCF\n#0 A.CEL :0 1\n#1 B.CEL :0\n$0 98,0 50,50\n$0 98,0\n",
         {kcf, cel, {"B.CEL", headedCel(10, 10, 45, 45)}},
         {"5: warning: cel A.CEL (object 0, set 0) at 98,0 leaves the play field of 100x100",
          "5: warning: cel B.CEL (object 1, set 0) at 50,50 leaves the play field of 100x100"}},
        {"a palette group beyond its file's palettes",
         "%A.KCF\n#0 A.CEL :0 1\n$2 1,1\n$1 1,1\n",
         {{"A.KCF", headedKcf(2)}, cel},
         {"3: warning: set 0 uses palette group 2, beyond the 2 palettes of A.KCF"}},
        {"FKiSS references to nothing, in the code part only",
         "%A.KCF\n#0 A.CEL :0\n$0 1,1\n;@EventHandler\n;@press(#0) unmap(#3) map(\"a.cel\")\n"
         ";@press(\"b.cel\") sound(\"x.wav\") ; comment #4 \"c.cel\"\n; #5 \"d.cel\"\n",
         {kcf, cel},
         {"5: error: FKiSS names object #3, which no cel has",
          "6: error: FKiSS names cel \"b.cel\", which no cel line names"}},
        {"a UTF-8 CNF: its names in the findings and its FKiSS names as the cel lines have them",
         "%A.KCF\n#0 A.CEL :0\n#1 帽子.cel :0 ;♡\n#2 A.CEL :\n$0 1,1 2,2 3,3\n"
         ";@EventHandler\n;@press(\"帽子.CEL\") unmap(\"靴.cel\")\n",
         {kcf, cel},
         {"3: error: cel file 帽子.cel does not exist", "4: warning: cel A.CEL is in no set",
          "7: error: FKiSS names cel \"靴.cel\", which no cel line names"}},
        {"long lines, lines in two encodings, lines not read",
         "%A.KCF\n#0 A.CEL :0 ;" + std::string(300, 'x') +
             "\n; \xe3\x81\x82\n; \xe3\x81\x84\n; \x82\xa0\nfoo\n#x\n$0 1,1\n",
         {kcf, cel},
         {"2: warning: line of 313 bytes (old viewers read 255)",
          "5: warning: this line is Shift-JIS (CP932), the file UTF-8",
          "6: warning: this line is not read", "7: warning: this line is not read"}},
    };
}

TEST(CnfCheck, EachFindingFromTheCnfAndFilesThatEarnIt) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so that a file left by one case cannot hide a missing file
        // in the next.
        TempDir dir;
        dir.write("SET.CNF", c.cnf);
        for (const auto& [name, bytes] : c.files) dir.write(name, bytes);
        DosFiles files(dir.path().string());
        const CheckedCnf checked = checkCnf(files, "SET.CNF", englishTexts());
        // A failure here leaves the whole test, not just this case, so the cases after it do not
        // run.
        ASSERT_TRUE(checked.read);
        std::vector<std::string> got;
        for (const Finding& f : checked.findings) {
            // Brings a finding into the form of Case::expected, such as "2: error: ...". Any
            // severity other than error is written as warning.
            got.push_back(std::to_string(f.line) + ": " +
                          (f.severity == Severity::error ? "error" : "warning") + ": " + f.text);
        }
        // Comparing whole lists makes a missing, an extra or a reordered finding fail alike.
        EXPECT_EQ(got, c.expected);
    }
}

TEST(CnfCheck, ACnfThatCannotBeReadSaysWhy) {
    TempDir dir;
    DosFiles files(dir.path().string());
    // The folder is empty, so opening NONE.CNF fails and the reason comes back in why instead of
    // as a finding.
    const CheckedCnf checked = checkCnf(files, "NONE.CNF", englishTexts());
    EXPECT_FALSE(checked.read);
    EXPECT_EQ(checked.why, "the CNF cannot be read (it cannot be opened)");
}

TEST(CnfCheck, JapaneseIsTheSameFindingInItsOwnWords) {
    TempDir dir;
    dir.write("SET.CNF", "%A.KCF\n#0 NONE.CEL :0\n");
    // The palette file has to exist, or its absence would be a second error beside the missing cel
    // and the counts below would not hold.
    dir.write("A.KCF", kOldKcf);
    DosFiles files(dir.path().string());
    const CheckedCnf checked = checkCnf(files, "SET.CNF", japanese());
    // Stops the test before findings[0] is read from an empty list.
    ASSERT_EQ(checked.findings.size(), 1u);
    EXPECT_EQ(checked.findings[0].text, "セルファイル NONE.CEL がありません");
    EXPECT_EQ(checked.errors(), 1u);
    EXPECT_EQ(checked.warnings(), 0u);
}

TEST(CnfCheck, NothingOnTheDiskChanges) {
    TempDir dir;
    const std::string cnf = "%A.KCF\n#0 A.CEL :0\n$0 1,1\n";
    dir.write("SET.CNF", cnf);
    dir.write("A.KCF", kOldKcf);
    dir.write("A.CEL", oldCel());
    // With no option given, permissions() replaces the old bits, so group and others lose theirs
    // as well. The check must then manage with read access alone.
    std::filesystem::permissions(dir / "SET.CNF", std::filesystem::perms::owner_read);
    DosFiles files(dir.path().string());
    EXPECT_TRUE(checkCnf(files, "SET.CNF", englishTexts()).read);
    EXPECT_EQ(dir.read("SET.CNF"), cnf);
    // The mask keeps the permission bits, and the exact match shows that the check has not made
    // the file writable, not even for the owner.
    EXPECT_EQ(std::filesystem::status(dir / "SET.CNF").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read);
    // A backup beside the CNF would be a change on the disk too, even with the CNF itself
    // untouched.
    EXPECT_FALSE(dir.exists("SET.BAK"));
}

}  // namespace
}  // namespace quillon
