// The CNF writer: the layout byte for byte, set records broken below 80, positions that read back.
#include "kiss/cnf_writer.h"

#include <functional>
#include <random>

#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss/set_file_names.h"
#include "kiss_test_support.h"

namespace quillon::test {
namespace {

// The last line gets its CR LF too, so an empty string at the end of the list becomes an empty
// line at the end of the file.
std::string crlfLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The set of the worked example: three cels and a split cel of the first.
void fillExample(SetModel& set) {
    // Other tests compare only parts of a file, but this set is compared as a whole, so a change
    // here needs the same change in the expected lines below.
    set.cnfOutputName = "KISS.CNF";
    set.kcfName = "KISS.KCF";
    set.outerColor = "0";
    // The empty size is deliberate: the file must show the default "(640,400)" while the set
    // itself stays empty.
    set.screenSize = "";
    // The pointer is kept because the split cel added further down needs this one as its head.
    CelEntry* hat = addCel(set, {"HAT.CEL", 0});
    addCel(set, {.name = "BODY.CEL", .objectNo = 1, .fixValue = 5, .comment = "base"});
    CelEntry* old = addCel(set, {"OLD.CEL", 2, CelFlag::deleted});
    // Set k has its digit at byte 2k, so byte 2 is the digit of set 1. The file then shows "0   2
    // 3" with the column left blank.
    old->setFlags.setByte(2, ' ');
    // Adding a cel with the same number does not join it here; the link is made by hand, as the
    // reader's pass would do it.
    SetModel::joinSplitGroup(addCel(set, {"HAT_.CEL", 0}), hat);
    set.positions.at(0, 0) = "120,80";
    set.positions.at(1, 0) = "300,150";
    // This is the group of the second set, which is why only the second record begins with "$1".
    set.paletteGroups[1] = "1";
    // Without this the writer would refuse to save and no file would appear.
    set.saveAllowed = true;
}

std::string exampleFile() {
    const std::string rule =
        ";-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=";
    const std::string stars39 =
        " * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * ";
    // A name is padded to 13 columns so the set lists line up: "HAT.CEL" gets six blanks and
    // "BODY.CEL" five. A fix value of 0 is left out, so "#0" stands without a dot, and a deleted
    // cel is written as a comment line. The first record has 18 bytes before its stars; 30 stars
    // bring it to 78, and one more would make 80. With the two positions, 2 + 30 + 39 + 39 + 18
    // gives all 128 objects.
    std::vector<std::string> lines = {
        rule,
        ";     KISS.CNF",
        rule,
        "",
        "(640,400)",
        "%KISS.KCF",
        "[0",
        "",
        "",
        "#0\tHAT.CEL      : 0 1 2 3 4 5 6 7 8 9 ;",
        "#1.5\tBODY.CEL     : 0 1 2 3 4 5 6 7 8 9 ;base",
        ";#2\tOLD.CEL      : 0   2 3 4 5 6 7 8 9 ;",
        "#0\tHAT_.CEL     : 0 1 2 3 4 5 6 7 8 9 ;",
        "",
        "",
        "$0 120,80 300,150 * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * ",
        stars39,
        stars39,
        " * * * * * * * * * * * * * * * * * *",
    };
    // Without long positions a record starts with 3 bytes, so 38 stars fit in 79 bytes. The
    // remaining 90 objects are broken into 39 + 39 + 12.
    for (int s = 1; s < 10; ++s) {
        lines.push_back(
            "$" + std::string(s == 1 ? "1" : "0") +
            " * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * * ");
        lines.push_back(stars39);
        lines.push_back(stars39);
        lines.push_back(" * * * * * * * * * * * *");
    }
    // The file ends with an empty line after the last record.
    lines.push_back("");
    return crlfLines(lines);
}

TEST(CnfWriter, WritesTheWorkedExampleByteForByte) {
    TempDir dir;
    KissRig rig(dir.path());
    fillExample(rig.set);
    CnfWriter writer(rig.set, rig.report, rig.files);
    ASSERT_EQ(writer.save(), SaveResult::written);
    EXPECT_EQ(readHostFile(dir / "KISS.CNF"), exampleFile());
    EXPECT_EQ(rig.set.screenSize, "") << "the writer leaves the set as it was";
    EXPECT_EQ(rig.report.text(), "") << "a save that succeeds says nothing";
    // No old file was there, so there must be no backup, and the temporary file must be gone as
    // well.
    EXPECT_EQ(dirNames(dir.path()), std::vector<std::string>{"KISS.CNF"});
}

TEST(CnfWriter, FieldsOfCelLinesAndHeaders) {
    KissRig rig;
    rig.set.screenSize = "800,600";
    rig.set.kcfName = "NODOT";
    rig.set.outerColor = "";
    // Both numbers are the largest a 16-bit field holds. The twelve-letter name leaves a single
    // blank before the ':'. The set list is not in the usual form and goes out unchanged after ":
    // ", with no blank added before the ';'.
    addCel(rig.set, {.name = "ABCDEFGH.CEL",
                     .objectNo = 65535,
                     .fixValue = 65535,
                     .comment = sj(" 帽子: a"),
                     .sets = " 1 3"});  // a set list stored as it stood
    addCel(rig.set, {"RIGHT.CEL"}, 1);
    const std::string text = cnf_layout::fileText(rig.set, "OUT.CNF");
    // The palette name gets no extension added, and an empty border colour still writes its '['.
    EXPECT_NE(text.find("\r\n(800,600)\r\n%NODOT\r\n[\r\n\r\n\r\n"), std::string::npos);
    EXPECT_NE(
        text.find("\r\n#65535.65535\tABCDEFGH.CEL :  1 3;" + sj(" 帽子: a") + "\r\n\r\n\r\n$0 "),
        std::string::npos);
    EXPECT_EQ(text.find("RIGHT.CEL"), std::string::npos) << "the right column is not written";
    // The rule line has 79 bytes and its line end 2, so the name line starts at 81. It is 15 bytes
    // long and ends exactly at 96, where the slice stops.
    EXPECT_EQ(text.substr(0, 96).find(";     OUT.CNF\r\n"), 81u);

    KissRig empty;
    const std::string noCels = cnf_layout::fileText(empty.set, "E.CNF");
    // The border is empty as well, so '[' is directly followed by its line end and the four empty
    // lines.
    EXPECT_NE(noCels.find("\r\n[\r\n\r\n\r\n\r\n\r\n$0 * "), std::string::npos)
        << "no cels: the two empty lines after the header and the two before the records";
}

// The header lines of a file read: those it had, in the layout's place, and
// no other; a value set afterwards brings its line.
TEST(CnfWriter, HeaderLinesAreThoseTheFileHadOrTheUserSet) {
    // An empty edit means the set is written just as it was read.
    struct Case {
        const char* what;
        std::string file;
        std::function<void(SetModel&)> edit;
        std::string header;  // what the writer writes between its own header and the cels
    };
    const std::string cel = "#0 A.CEL\r\n";
    // Which lines appear depends on what the file had, not on the values: a file without a size
    // still has the default in the set but gets no size line. "(800" without ')' counts as a size
    // line with an empty value and comes out as "()". A border line found after the cels moves up
    // to the header with its comment.
    const std::vector<Case> cases = {
        {"none", cel, nullptr, "\r\n\r\n\r\n"},
        {"all three", "(640,400)\r\n%A.KCF\r\n[0\r\n" + cel, nullptr,
         "\r\n(640,400)\r\n%A.KCF\r\n[0\r\n\r\n\r\n"},
        {"a bare '%' only", "%\r\n" + cel, nullptr, "\r\n%\r\n\r\n\r\n"},
        {"the border only, after the cels", cel + "[3 ;b\r\n", nullptr, "\r\n[3 ;b\r\n\r\n\r\n"},
        {"a size without ')'", "(800\r\n" + cel, nullptr, "\r\n()\r\n\r\n\r\n"},
        {"two palette files", "%A.KCF\r\n%B.KCF\r\n" + cel, nullptr,
         "\r\n%A.KCF\r\n%B.KCF\r\n\r\n\r\n"},
        {"a size the user sets", cel,
         [](SetModel& set) {
             set.screenSize = "800,600";
             // Setting the value alone is not enough, because a default value looks the same as a
             // set one. The flag is what brings the line into the file.
             set.headerLines.screenSize = true;
         },
         "\r\n(800,600)\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KissRig rig;
        CnfReader reader(rig.set, rig.report, rig.files);
        reader.readBytes(c.file);
        // Files that begin with '(' bring their own size, and one of them leaves it empty, so the
        // default is checked only for the rest.
        if (c.file[0] != '(') {
            EXPECT_EQ(rig.set.screenSize, "640,400") << "the default size is shown all the same";
        }
        if (c.edit) c.edit(rig.set);
        const std::string text = cnf_layout::fileText(rig.set, "K.CNF");
        const std::string rule = cnf_layout::ruleLine() + "\r\n";
        const std::string own = rule + ";     K.CNF\r\n" + rule;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // file begins with the writer's own header.
        ASSERT_EQ(text.rfind(own, 0), 0u);
        const std::size_t to = text.find("#0\t");
        // Without a cel line the length taken below would wrap round to a huge number, so the test
        // has to stop here.
        ASSERT_NE(to, std::string::npos);
        EXPECT_EQ(text.substr(own.size(), to - own.size()), c.header);
    }
}

// Every palette file is written as its '%' line in order (the KCF first), and
// each cel's palette file choice stands between its name and the set list.
TEST(CnfWriter, PaletteFilesAndEachCelsChoice) {
    KissRig rig;
    rig.set.screenSize = "640,400";
    // The first palette file and the KCF name are the same file held in two fields, so both are
    // filled in to match.
    rig.set.kcfName = "BODY.KCF";
    rig.set.paletteFiles = {"BODY.KCF", "black.kcf", "longname01.kcf"};
    struct Cel {
        std::uint16_t file;
        bool marked;
        const char* line;
    };
    // The last two cels both use file 0, but only the marked one writes "*0". The choice comes
    // after the padded name and moves the ':' to the right, so such lines do not line up with the
    // others.
    const std::vector<Cel> cels = {
        {2, true, "#0\tA.CEL        *2 : 0 1 2 3 4 5 6 7 8 9 ;"},
        {0, true, "#0\tA.CEL        *0 : 0 1 2 3 4 5 6 7 8 9 ;"},
        {0, false, "#0\tA.CEL        : 0 1 2 3 4 5 6 7 8 9 ;"},
    };
    for (const Cel& c : cels) {
        CelEntry* e = addCel(rig.set, {"A.CEL", 0});
        e->paletteFile = c.file;
        e->paletteMarked = c.marked;
    }
    const std::string text = cnf_layout::fileText(rig.set, "KISS.CNF");
    // The file names keep the case they had, and "%BODY.KCF" appears once although the set names
    // it twice.
    EXPECT_NE(text.find("\r\n(640,400)\r\n%BODY.KCF\r\n%black.kcf\r\n%longname01.kcf\r\n[\r\n"),
              std::string::npos);
    for (const Cel& c : cels)
        EXPECT_NE(text.find(std::string("\r\n") + c.line + "\r\n"), std::string::npos) << c.line;

    // Read back, the set has the same palette files and choices.
    KissRig back;
    CnfReader reader(back.set, back.report, back.files);
    reader.readBytes(text);
    EXPECT_EQ(back.set.paletteFiles, rig.set.paletteFiles);
    const auto read = leftCels(back.set);
    ASSERT_EQ(read.size(), cels.size());
    for (std::size_t i = 0; i < cels.size(); ++i) {
        // File and mark are checked separately, since a lost "*0" would leave the file number
        // right and only the mark wrong.
        EXPECT_EQ(read[i]->paletteFile, cels[i].file);
        EXPECT_EQ(read[i]->paletteMarked, cels[i].marked);
    }
}

// Checks how a record is broken and returns its positions as read back.
void checkRecordLines(const std::string& record) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // The record is cut at each CR LF, and a rest without one fails, so the last line of a record
    // must be closed too.
    while (from < record.size()) {
        const std::size_t end = record.find("\r\n", from);
        ASSERT_NE(end, std::string::npos) << "every line ends with CR LF";
        lines.push_back(record.substr(from, end - from));
        from = end + 2;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // The length is taken without CR LF, so 79 bytes is the most a line may have.
        EXPECT_LT(lines[i].size(), 80u);
        if (i > 0) {
            // The next two checks look at bytes 0 and 1, so a shorter line has to stop the test
            // first.
            ASSERT_GE(lines[i].size(), 2u);
            EXPECT_EQ(lines[i][0], ' ');
            EXPECT_NE(lines[i][1], ' ') << "exactly one blank begins a continuation line";
        }
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].back(), ' ') << "a broken line ends with a blank";
            // The line was full: the next position and its blank did not fit.
            const std::string& next = lines[i + 1];
            // The token starts at byte 1 of the next line, after the leading blank, and runs to
            // the next blank or to the end of the line. For " 12,34 * " the blank is found at 6,
            // which gives a length of 5.
            const std::size_t nextToken =
                next.find(' ', 1) == std::string::npos ? next.size() - 1 : next.find(' ', 1) - 1;
            // This rules out breaking too early. A line of 78 bytes before a "*" passes, as 78 + 1
            // + 1 = 80; one of 77 bytes would fail, because the star and its blank still fitted.
            EXPECT_GE(lines[i].size() + nextToken + 1, 80u);
        }
    }
}

// A position token that is no position is saved in its place as it stands,
// and every later position of its set with it, a continuation line that
// begins with one included; the file saved again is the same.
TEST(CnfWriter, OddPositionTokensAreSavedAsTheyStand) {
    KissRig rig;
    CnfReader reader(rig.set, rig.report, rig.files);
    // The five tokens of the first record are objects 0 to 4, counted across the line break. If
    // ",," or "286," were dropped, each later position would move to the wrong object.
    reader.readBytes("#0 A.CEL\r\n$0 5,5 ,, 1,1\r\n 286, 2,2\r\n$1 7 -,3\r\n");
    const std::string text = cnf_layout::fileText(rig.set, "K.CNF");
    EXPECT_NE(text.find("\r\n$0 5,5 ,, 1,1 286, 2,2 * * "), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n$1 7 -,3 * * "), std::string::npos) << text;
    EXPECT_EQ(rig.set.keptLineCount(), 0u) << "the continuation line is part of its record";
    // Object 4 is the last token of the continuation line, so it is right only when both odd
    // tokens before it kept their places.
    EXPECT_EQ(rig.set.positions.at(4, 0), "2,2");
    KissRig again;
    CnfReader(again.set, again.report, again.files).readBytes(text);
    // Comparing the second file with the first shows that the odd tokens do not change a little
    // more with each save.
    EXPECT_EQ(cnf_layout::fileText(again.set, "K.CNF"), text);
}

TEST(CnfWriter, SetRecordsAreBrokenBelow80AndReadBack) {
    std::mt19937 rng(3);
    // Tokens of one, three, five and seven bytes make the lines fill up at different points, so
    // the break just below 80 is met in many ways.
    const std::vector<std::string> shapes = {"*", "1,1", "12,34", "123,456", "1234,56", "1,2"};
    for (int round = 0; round < 60; ++round) {
        KissRig rig;
        for (int s = 0; s < 10; ++s) {
            // Groups have one or two digits, which shifts the start of the first line by a byte.
            rig.set.paletteGroups[s] = std::to_string(rng() % 100);
            for (int o = 0; o < PositionTable::objects; ++o) {
                rig.set.positions.at(o, s) = shapes[rng() % shapes.size()];
            }
        }
        // The breaks are checked on each record by itself, before the whole file is read back, so
        // a failure tells whether the layout or the reading is at fault.
        for (int s = 0; s < 10; ++s) checkRecordLines(cnf_layout::setRecord(rig.set, s));
        KissRig back;
        CnfReader reader(back.set, back.report, back.files);
        reader.readBytes(cnf_layout::fileText(rig.set, "X.CNF"));
        for (int s = 0; s < 10; ++s) {
            EXPECT_EQ(back.set.paletteGroups[s], rig.set.paletteGroups[s]);
            for (int o = 0; o < PositionTable::objects; ++o) {
                // A single lost token would move the rest of the set, so the test stops at the
                // first difference instead of reporting each one after it.
                ASSERT_EQ(back.set.positions.at(o, s), rig.set.positions.at(o, s))
                    << "object " << o << " set " << s;
            }
        }
    }
}

// A token has to be non-empty and without blanks, TABs or ';', or the objects after it would shift
// or be cut off. Blanks are taken out, so " 1, 2" becomes "1,2", and letters around a usable pair
// go as well: "x1,y2" becomes "1,2". Odd tokens such as "7" or ",," stay as they are, and a value
// that can't be saved becomes "*" to hold its place.
TEST(CnfWriter, EveryPositionIsWrittenAsTheTokenTheReaderTakesBack) {
    struct Case {
        std::string stored, written;
    };
    const std::vector<Case> cases = {
        {"12,35", "12,35"}, {"*", "*"},         {"", "*"},
        {" 1, 2", "1,2"},   {"a", "*"},         {"1;2", "*"},
        {"1\t2", "*"},      {"x1,y2", "1,2"},   {"**", "**"},
        {",", ","},         {"7", "7"},         {sj("あ1"), "*"},
        {",,", ",,"},       {"286,", "286,"},   {"x,,", "*"},
        {"-12,5", "-12,5"}, {"3,-40", "3,-40"}, {"1342,408", "1342,408"},
        {"- 1,2", "-1,2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cnf_layout::positionToken(c.stored), c.written) << c.stored;
    // Only the digits of a palette group are written. Unlike a position it may be empty, because
    // the '$' in front of it already marks the record.
    EXPECT_EQ(cnf_layout::paletteGroupToken("a1"), "1");
    EXPECT_EQ(cnf_layout::paletteGroupToken("ab"), "");

    // Odd positions and palette groups, typed as they came: the saved file
    // reads back to the tokens above, the last object's included (a token
    // that is no position would end the list of its line).
    std::mt19937 rng(5);
    const std::vector<std::string> odd = {"", " ", "a", "1;2", "7", ",", "1\t2", "*", "12,35", ";"};
    KissRig rig;
    for (int s = 0; s < 10; ++s) {
        // "a" has no digits and is written as a bare '$', while "x7" becomes "$7".
        rig.set.paletteGroups[s] = s % 2 ? "a" : "x7";
        for (int o = 0; o < PositionTable::objects; ++o) {
            rig.set.positions.at(o, s) = odd[rng() % odd.size()];
        }
        // Ten values for ten sets, so each odd value stands once at the very end of a record,
        // where no later token could show that it was lost.
        rig.set.positions.at(127, s) = odd[s];
    }
    KissRig back;
    CnfReader reader(back.set, back.report, back.files);
    reader.readBytes(cnf_layout::fileText(rig.set, "X.CNF"));
    for (int s = 0; s < 10; ++s) {
        // A bare '$' reads back as an empty group and not as the default "0", which is kept for
        // sets without a record.
        EXPECT_EQ(back.set.paletteGroups[s], s % 2 ? "" : "7");
        for (int o = 0; o < PositionTable::objects; ++o) {
            ASSERT_EQ(back.set.positions.at(o, s).str(),
                      cnf_layout::positionToken(rig.set.positions.at(o, s)))
                << "object " << o << " set " << s;
        }
    }
}

// ---- Saving on disk ------------------------------------------------------

struct SaveRig : KissRig {
    // The base class makes the set, the report and the files for this directory before the writer
    // member is built on them. The output name is filled in only afterwards, so the writer has to
    // take it from the set at the time of a save.
    explicit SaveRig(const TempDir& dir, std::string output = "KISS.CNF") : KissRig(dir.path()) {
        set.cnfOutputName = output;
        addCel(set, {"NEW.CEL", 0});
        set.saveAllowed = true;
    }
    // A save of this run: the writer lives as long as the run.
    SaveResult save() { return writer.save(); }
    // One writer stands for one run: it remembers which outputs it has already saved, and a test
    // that needs a new run makes a new rig.
    CnfWriter writer{set, report, files};
    // The text is built from the set as it is at the moment of the call, so ask for it after the
    // last change and before the next one.
    std::string expected() const { return cnf_layout::savedFileText(set, set.cnfOutputName); }
};

const char* const kCannotWrite = "ファイルエラーのため、CNF fileを出力できませんでした\n";

TEST(CnfWriter, NothingIsWrittenWhileSavingIsNotAllowed) {
    TempDir dir;
    writeHostFile(dir / "KISS.CNF", "old");
    writeHostFile(dir / "KISS.BAK", "older");
    SaveRig rig(dir);
    rig.set.saveAllowed = false;
    // The refusal comes before any work on the disk, so both files keep their bytes, and it has a
    // result of its own instead of counting as a failure.
    EXPECT_EQ(rig.save(), SaveResult::nothingToWrite);
    EXPECT_EQ(rig.report.text(), "データは変更されていないので、saveしません。\n");
    EXPECT_EQ(readHostFile(dir / "KISS.CNF"), "old");
    EXPECT_EQ(readHostFile(dir / "KISS.BAK"), "older");
    EXPECT_EQ(rig.set.screenSize, "") << "no default either";
}

TEST(CnfWriter, SaveKeepsTheOldFileAsTheBackup) {
    // The read-only bits go by position in the list of files before the save: the old output must
    // stand first and the old backup second.
    struct Case {
        const char* what;
        std::string output;
        std::vector<std::pair<std::string, std::string>> before;  // file, bytes
        std::vector<std::pair<std::string, std::string>> after;   // besides the output
        unsigned readOnly;        // bit 0: old output, bit 1: old backup
        std::string onDisk = {};  // the output's name on disk, when not the output name
    };
    // The old backup is replaced only when there is an old output to take its place; otherwise it
    // stays. The backup's name is built from the output name as given, so "kiss.cnf" leaves
    // "kiss.BAK" beside the file that is still called "KISS.CNF". An output called "X.BAK" would
    // be its own backup, so none is made.
    const std::vector<Case> cases = {
        {"old file and old backup",
         "KISS.CNF",
         {{"KISS.CNF", "old"}, {"KISS.BAK", "older"}},
         {{"KISS.BAK", "old"}},
         0},
        {"no old file: the old backup stays",
         "KISS.CNF",
         {{"KISS.BAK", "older"}},
         {{"KISS.BAK", "older"}},
         0},
        {"nothing there", "KISS.CNF", {}, {}, 0},
        {"output differs from the input",
         "OUT.CNF",
         {{"IN.CNF", "input"}, {"IN.BAK", "in backup"}, {"OUT.CNF", "old out"}},
         {{"IN.CNF", "input"}, {"IN.BAK", "in backup"}, {"OUT.BAK", "old out"}},
         0},
        {"read-only old backup",
         "KISS.CNF",
         {{"KISS.CNF", "old"}, {"KISS.BAK", "older"}},
         {{"KISS.BAK", "old"}},
         2},
        {"read-only old file", "KISS.CNF", {{"KISS.CNF", "old"}}, {{"KISS.BAK", "old"}}, 1},
        {"name in another case: the file keeps its name",
         "kiss.cnf",
         {{"KISS.CNF", "old"}},
         {{"kiss.BAK", "old"}},
         0,
         "KISS.CNF"},
        {"output named like its backup", "X.BAK", {{"X.BAK", "old"}}, {}, 0},
        {"output named like the temporary file",
         "X.$$$",
         {{"X.$$$", "old"}},
         {{"X.BAK", "old"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        for (const auto& [name, bytes] : c.before) writeHostFile(dir / name, bytes);
        if (c.readOnly & 1) ::chmod((dir / c.before[0].first).c_str(), 0444);
        if (c.readOnly & 2) ::chmod((dir / c.before[1].first).c_str(), 0444);
        SaveRig rig(dir, c.output);
        ASSERT_EQ(rig.save(), SaveResult::written);
        EXPECT_EQ(rig.report.text(), "");
        const std::string onDisk = c.onDisk.empty() ? c.output : c.onDisk;
        // The list must match the whole directory, so a leftover temporary file or an unexpected
        // backup fails the case too.
        std::vector<std::string> names = {onDisk};
        for (const auto& [name, bytes] : c.after) {
            names.push_back(name);
            EXPECT_EQ(readHostFile(dir / name), bytes) << name;
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(dirNames(dir.path()), names);
        EXPECT_EQ(readHostFile(dir / onDisk), rig.expected());
        // This holds for the read-only case as well: the old mode goes with the old file and does
        // not pass to the new one.
        EXPECT_EQ(modeOf(dir / onDisk), 0666u & ~currentUmask())
            << "the new file has the mode of an ordinary new file";
        if (c.readOnly & 1) {
            // The old output is the only file before the save in this case, so the first file
            // after it is its backup.
            EXPECT_EQ(modeOf(dir / c.after[0].first) & 0222, 0u) << "the backup keeps the old mode";
        }
    }
}

TEST(CnfWriter, TheTemporaryFileIsTheProgramsOwn) {
    // Whatever stands at the first temporary names stays exactly as it was.
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> arrange;
        std::function<void(const TempDir&)> check;
    };
    // The names are tried in order, "KISS.$$$" and then "KISS.$01", and one that is taken in any
    // way is passed over. When all the names made from the output are in use, a name of another
    // form is taken.
    const std::vector<Case> cases = {
        {"a user's file", [](const TempDir& d) { writeHostFile(d / "KISS.$$$", "mine"); },
         [](const TempDir& d) { EXPECT_EQ(readHostFile(d / "KISS.$$$"), "mine"); }},
        {"a folder", [](const TempDir& d) { ::mkdir((d / "KISS.$$$").c_str(), 0755); },
         [](const TempDir& d) { EXPECT_TRUE(fs::is_directory(d / "KISS.$$$")); }},
        {"links to a file outside and to nothing",
         [](const TempDir& d) {
             writeHostFile(d / "OUTSIDE", "outside");
             ::chmod((d / "OUTSIDE").c_str(), 0444);
             // Opening this name in the ordinary way would follow the link and write to a file
             // elsewhere.
             fs::create_symlink(d / "OUTSIDE", d / "KISS.$$$");
             // The second link points to nothing, so creating a file through it would make
             // NOWHERE. The check afterwards makes sure that did not happen.
             fs::create_symlink(d / "NOWHERE", d / "KISS.$01");
         },
         [](const TempDir& d) {
             EXPECT_EQ(readHostFile(d / "OUTSIDE"), "outside");
             EXPECT_EQ(modeOf(d / "OUTSIDE"), 0444u);
             EXPECT_TRUE(fs::is_symlink(d / "KISS.$$$"));
             EXPECT_TRUE(fs::is_symlink(d / "KISS.$01"));
             EXPECT_FALSE(fs::exists(d / "NOWHERE"));
         }},
        {"every temporary name of the output taken by leftovers",
         [](const TempDir& d) {
             for (int i = 0; i < set_files::kTemporaryNames; ++i) {
                 writeHostFile(d / set_files::temporaryName("KISS.CNF", i), "left");
             }
         },
         [](const TempDir& d) {
             for (int i = 0; i < set_files::kTemporaryNames; ++i) {
                 EXPECT_EQ(readHostFile(d / set_files::temporaryName("KISS.CNF", i)), "left");
             }
             // The name taken instead is one the start knows as the writer's.
             const std::string spare = set_files::temporaryName("KISS.CNF", 100);
             EXPECT_EQ(spare, "Q0000100.$$$");
             EXPECT_TRUE(set_files::isTemporaryName(spare));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeHostFile(dir / "KISS.CNF", "old");
        c.arrange(dir);
        // The list is taken after the arranging, so the obstacles belong to it and the backup is
        // the only name that may be added.
        const auto namesBefore = dirNames(dir.path());
        SaveRig rig(dir);
        ASSERT_EQ(rig.save(), SaveResult::written);
        EXPECT_EQ(readHostFile(dir / "KISS.CNF"), rig.expected());
        EXPECT_EQ(readHostFile(dir / "KISS.BAK"), "old");
        auto namesAfter = namesBefore;
        namesAfter.push_back("KISS.BAK");
        std::sort(namesAfter.begin(), namesAfter.end());
        EXPECT_EQ(dirNames(dir.path()), namesAfter) << "no temporary file is left";
        c.check(dir);
    }
}

TEST(CnfWriter, OutputInAnotherDirectoryHasItsBackupBesideIt) {
    TempDir dir;
    ::mkdir((dir / "SUB").c_str(), 0755);
    writeHostFile(dir / "SUB" / "A.CNF", "old");
    // A file with the backup's name in the main directory would be overwritten if the directory
    // part of the output name were lost.
    writeHostFile(dir / "A.BAK", "not this one");
    SaveRig rig(dir, "SUB/A.CNF");
    ASSERT_EQ(rig.save(), SaveResult::written);
    EXPECT_EQ(readHostFile(dir / "SUB" / "A.BAK"), "old");
    EXPECT_EQ(readHostFile(dir / "SUB" / "A.CNF"), rig.expected());
    EXPECT_EQ(readHostFile(dir / "A.BAK"), "not this one");
    EXPECT_EQ(dirNames(dir / "SUB"), (std::vector<std::string>{"A.BAK", "A.CNF"}));
}

TEST(CnfWriter, LaterSavesOfARunKeepTheBackupOfItsStart) {
    TempDir dir;
    writeHostFile(dir / "KISS.CNF", "old");
    writeHostFile(dir / "OTHER.CNF", "other");
    writeHostFile(dir / "OTHER.BAK", "other backup");
    SaveRig rig(dir);
    ASSERT_EQ(rig.save(), SaveResult::written);
    // The change makes the second file differ from the first, so a backup taken again by the
    // second save could not pass for the old one.
    rig.set.columns[0].first->comment = "changed";
    ASSERT_EQ(rig.save(), SaveResult::written);
    EXPECT_EQ(readHostFile(dir / "KISS.BAK"), "old");
    EXPECT_EQ(readHostFile(dir / "KISS.CNF"), rig.expected());

    // Another output name has its own first save in the run.
    rig.set.cnfOutputName = "OTHER.CNF";
    ASSERT_EQ(rig.save(), SaveResult::written);
    // The second save of this name must not replace the backup the first one made, just as for the
    // first output.
    ASSERT_EQ(rig.save(), SaveResult::written);
    // The backup from before the run has given way to the file as it stood at the first save of
    // this name.
    EXPECT_EQ(readHostFile(dir / "OTHER.BAK"), "other");
    EXPECT_EQ(readHostFile(dir / "OTHER.CNF"), rig.expected());
    EXPECT_EQ(readHostFile(dir / "KISS.BAK"), "old");

    // A new run makes the backup anew from the file as it then stands.
    const std::string before = readHostFile(dir / "KISS.CNF");
    // A new rig brings a new writer that remembers no saves, while the files on disk stay.
    SaveRig next(dir);
    ASSERT_EQ(next.save(), SaveResult::written);
    EXPECT_EQ(readHostFile(dir / "KISS.BAK"), before);
}

TEST(CnfWriter, AFailedSaveLosesNothing) {
    struct Case {
        const char* what;
        std::string output;
        // The rig is passed along because some failures are set up in its file layer and not on
        // the disk.
        std::function<void(const TempDir&, SaveRig&)> arrange;
    };
    const std::vector<Case> cases = {
        {"an output name that is a folder", "SUB",
         [](const TempDir& d, SaveRig&) { ::mkdir((d / "SUB").c_str(), 0755); }},
        {"an output directory that does not exist", "NODIR/KISS.CNF", nullptr},
        {"a write that fails half way", "KISS.CNF",
         [](const TempDir&, SaveRig& r) { r.files.failNextWriteAfter(100); }},
        {"a write that fails at once", "KISS.CNF",
         [](const TempDir&, SaveRig& r) { r.files.failNextWriteAfter(0); }},
        {"an old backup that cannot be deleted", "KISS.CNF",
         [](const TempDir& d, SaveRig&) {
             // A folder in the backup's place can't be deleted like a file, so the step that makes
             // room for the new backup fails while the old output is still in its place.
             std::filesystem::remove(d / "KISS.BAK");
             ::mkdir((d / "KISS.BAK").c_str(), 0755);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeHostFile(dir / "KISS.CNF", "old");
        writeHostFile(dir / "KISS.BAK", "older");
        ::chmod((dir / "KISS.BAK").c_str(), 0444);
        SaveRig rig(dir, c.output);
        if (c.arrange) c.arrange(dir, rig);
        const auto namesBefore = dirNames(dir.path());
        // Read after the arranging, because in one case the backup is by now a folder with a mode
        // of its own.
        const unsigned backupMode = modeOf(dir / "KISS.BAK");
        rig.set.screenSize = "";
        EXPECT_EQ(rig.save(), SaveResult::failed);
        EXPECT_EQ(rig.report.text(), kCannotWrite);
        EXPECT_EQ(dirNames(dir.path()), namesBefore) << "no temporary file is left";
        EXPECT_EQ(readHostFile(dir / "KISS.CNF"), "old");
        // A folder has no bytes to compare; that it is still there follows from the list of names
        // and its mode.
        if (!std::filesystem::is_directory(dir / "KISS.BAK")) {
            EXPECT_EQ(readHostFile(dir / "KISS.BAK"), "older");
        }
        // The backup is read-only in the other cases, so a save that cleared that to replace it
        // and then failed would leave a trace here.
        EXPECT_EQ(modeOf(dir / "KISS.BAK"), backupMode);
        EXPECT_EQ(rig.set.screenSize, "") << "the writer leaves the set as it was";
    }
}

// What a stopped save of an output can leave, told by one test.
TEST(SetFileNames, TemporaryFilesOfAnOutput) {
    struct Case {
        const char* output;
        const char* name;
        bool temporary;
    };
    // The extension must be "$$$" or '$' with exactly two digits, so "$1" and "$$X" are refused.
    // Case does not matter, the directory of the output is ignored, and a name longer than eight
    // letters is compared whole.
    const Case cases[] = {
        {"KISS.CNF", "KISS.$$$", true},  {"KISS.CNF", "kiss.$07", true},
        {"KISS.CNF", "KISS.BAK", false}, {"KISS.CNF", "OTHER.$$$", false},
        {"KISS.CNF", "KISS.$1", false},  {"LongerName.cnf", "LONGERNAME.$$$", true},
        {"DATA/A.CNF", "A.$99", true},   {"A.CNF", "A.$$X", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set_files::isTemporaryOf(c.output, c.name), c.temporary) << c.name;
}

// The temporary file the set was read from goes with the save that writes the
// set, and not before: a failed save keeps it.
TEST(CnfWriter, TheLeftoverReadAtTheStartGoesOnceTheSetIsSaved) {
    TempDir dir;
    writeHostFile(dir / "KISS.CNF", "old");
    writeHostFile(dir / "KISS.$$$", "left");
    SaveRig rig(dir);
    rig.writer.removeOnSave("KISS.$$$");
    // The file layer now allows no change at all, so the save fails before it has altered
    // anything.
    rig.files.stopAfterChanges(0);
    EXPECT_EQ(rig.save(), SaveResult::failed);
    EXPECT_EQ(readHostFile(dir / "KISS.$$$"), "left");
    rig.files.stopAfterChanges(std::nullopt);
    // The same writer is used again, so the request made before the failed save must still stand.
    // As "KISS.$$$" is taken, this save also has to use another temporary name, and neither may be
    // left at the end.
    EXPECT_EQ(rig.save(), SaveResult::written);
    EXPECT_EQ(dirNames(dir.path()), (std::vector<std::string>{"KISS.BAK", "KISS.CNF"}));
}

}  // namespace
}  // namespace quillon::test
