// Starting in a set's archive: the editor runs in the unpacked folder; refusals end the run with
// their report.
#include "app/archive_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../archive/archive_builders.h"
#include "app/archive_loader.h"
#include "app/archive_texts.h"
#include "app/program.h"
#include "app_test_support.h"
#include "platform/charset/cp932.h"
#include "support/scripted_input.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::ScriptedInput;
using testing::lzh;
using testing::lzhArchive;
using testing::screenRows;

// A small set: cels of 4 x 1 pixels without a header, a palette file, the CNF.
const std::string kCel = std::string("\x04\x00\x01\x00\x12\x34", 6);
// Built from a count and a byte, because a plain literal of null bytes would end at its first one.
const std::string kKcf(320, '\0');
// Names the palette file and two cels, so a run that read this CNF counts two cels in set 0's
// model; the tests tell it from OTHER.CNF by that number.
const std::string kCnf = "%DOLL.KCF\r\n#0 DOLL.CEL *0 :0\r\n#1 HAT.CEL *0 :0\r\n";

TEST(ArchiveStart, ArchiveNamesAreKnownByTheirExtension) {
    // Case does not matter, and a folder in front of the name, with either kind of slash, does not
    // hide the extension.
    for (const char* yes : {"SET.LZH", "set.lzh", "A.LHA", "B.zip", "dir/C.Zip", "..\\D.LZH"}) {
        EXPECT_TRUE(isSetArchiveName(yes)) << yes;
    }
    // The last extension decides, so A.LZH.CNF is a CNF. LZH and ZIP without a dot are ordinary
    // names, and A.LZ is too short to match.
    for (const char* no : {"", "LZH", "A.CNF", "A.LZH.CNF", "ZIP", "A.LZ"}) {
        EXPECT_FALSE(isSetArchiveName(no)) << no;
    }
}

TEST(ArchiveStart, TheEditorStartsInTheUnpackedSet) {
    test::TempDir dir;
    // OTHER.CNF lists HAT.CEL alone. A count of 1 therefore shows that the CNF named after the
    // archive was read, and a count of 2 that it was not.
    dir.write("DOLL.LZH",
              lzhArchive({lzh("KISS.CNF", kCnf, 1), lzh("DOLL.CEL", kCel), lzh("HAT.CEL", kCel),
                          lzh("DOLL.KCF", kKcf), lzh("OTHER.CNF", "#0 HAT.CEL *0 :0\r\n")}));
    struct Case {
        std::vector<std::string> words;
        // With -n the input name stays empty while the output name is still KISS.CNF, and both
        // cels are present all the same.
        std::string cnfIn, cnfOut;
        int cels;
    };
    const Case cases[] = {
        {{"DOLL.LZH"}, "KISS.CNF", "KISS.CNF", 2},
        {{"-e", "doll.lzh"}, "KISS.CNF", "KISS.CNF", 2},
        {{"DOLL.LZH", "OTHER.CNF"}, "OTHER.CNF", "OTHER.CNF", 1},
        {{"-n", "DOLL.LZH"}, "", "KISS.CNF", 2},
    };
    // The four cases share one directory on purpose: the first run unpacks into DOLL and the later
    // ones meet that folder. A directory per case would leave the DOLL-2 check below with nothing
    // to prove.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words.back());
        ScriptedInput noKeys;
        Program program(dir.path(), &noKeys);
        // The script holds no keys, so the run ends with 3 at the editor's first wait. An archive
        // that was refused would end with 1 instead.
        EXPECT_EQ(program.run(c.words), 3) << "the editor waits for a key";
        EXPECT_EQ(program.files().baseDirectory(), dir.at("DOLL"));
        EXPECT_EQ(program.set().cnfInputName, c.cnfIn);
        EXPECT_EQ(program.set().cnfOutputName, c.cnfOut);
        EXPECT_EQ(program.set().count(0), c.cels);
        const auto rows = screenRows(program.console().screen());
        // HAT.CEL is the one cel that both CNFs list, so the same search fits each case. The row
        // is left open, because the position in the list differs between the CNFs.
        bool listed = false;
        for (const std::string& row : rows)
            listed = listed || row.find("HAT.CEL") != std::string::npos;
        EXPECT_TRUE(listed) << "the editor lists the set's cels";
    }
    EXPECT_TRUE(std::filesystem::exists(dir.at("DOLL/KISS.CNF")));
    EXPECT_FALSE(std::filesystem::exists(dir.at("DOLL-2"))) << "the same files: used again";
}

TEST(ArchiveStart, TheProgressLineAndTheFolderComeBeforeTheCnfIsRead) {
    test::TempDir dir;
    dir.write("DOLL.LZH", lzhArchive({lzh("KISS.CNF", kCnf), lzh("DOLL.CEL", kCel)}));
    // The folder is empty, so it does not hold the archive's files and cannot be reused; the
    // unpacking has to move on to the next free name, DOLL-2.
    std::filesystem::create_directory(dir.at("DOLL"));  // another folder of that name
    // The first run unpacks into a numbered folder, the second finds it holding the same files.
    for (const char* told :
         {"DOLL-2に展開しました。", "DOLL-2は展開済みです。そのまま使います。"}) {
        ScriptedInput noKeys;
        Program program(dir.path(), &noKeys);
        EXPECT_EQ(program.run({"DOLL.LZH"}), 3);
        const auto rows = screenRows(program.console().screen());
        // The dots follow the members: two members, two dots. The second run prints them as well,
        // although it ends up using the folder that is already there.
        EXPECT_EQ(rows[2], "DOLL.LZHを展開中..");
        EXPECT_EQ(rows[3], told);
        // Rows 2, 3 and 4 together fix the order: unpacking, the folder's name, then the reading
        // of the CNF.
        EXPECT_EQ(rows[4], "KISS.CNFを読み込み中...,");
        EXPECT_EQ(program.files().baseDirectory(), dir.at("DOLL-2"));
    }
    // The folder that was there first must get no file from either run.
    EXPECT_TRUE(std::filesystem::is_empty(dir.at("DOLL")));
}

TEST(ArchiveStart, ASecondOpenAfterASaveOpensTheSavedWorkAndSaysSo) {
    test::TempDir dir;
    dir.write("DOLL.LZH", lzhArchive({lzh("KISS.CNF", kCnf), lzh("DOLL.CEL", kCel),
                                      lzh("HAT.CEL", kCel), lzh("DOLL.KCF", kKcf)}));
    const std::string notice = "展開済みのDOLLを開きました（展開し直すには --unpack-again）";
    struct Case {
        bool again;
        std::string folder;  // where the run starts
        // False means that the notice must be absent, not merely that it goes unchecked.
        bool notice;         // the editor's message line names the folder
    };
    const Case cases[] = {{false, "DOLL", true}, {true, "DOLL-2", false}};
    {
        // The first open, and a save in it: F2 writes the CNF back.
        ScriptedInput keys("<F2>");
        Program program(dir.path(), &keys);
        EXPECT_EQ(program.run({"DOLL.LZH"}), 3);
        // The backup proves that F2 really saved. This is an assertion that stops the test, since
        // the cases below mean nothing unless the folder now differs from the archive.
        ASSERT_TRUE(std::filesystem::exists(dir.at("DOLL/KISS.BAK")));
    }
    // Both cases start from the folder the save has changed. The plain run still opens DOLL,
    // although its files no longer equal the archive's; only the request to unpack again leads to
    // DOLL-2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ScriptedInput noKeys;
        Program program(dir.path(), &noKeys);
        // Has to be set before run, which does the unpacking.
        program.setUnpackAgain(c.again);
        EXPECT_EQ(program.run({"DOLL.LZH"}), 3);
        EXPECT_EQ(program.files().baseDirectory(), dir.at(c.folder));
        const auto rows = screenRows(program.console().screen());
        // Comparing the two truth values checks both directions in one line: the notice is found
        // when expected and missing when not. The row is printed on failure.
        EXPECT_EQ(rows[23].find(notice) != std::string::npos, c.notice) << rows[23];
    }
    // One extra folder is all that the three runs may leave.
    EXPECT_FALSE(std::filesystem::exists(dir.at("DOLL-3")));
}

TEST(ArchiveStart, ARefusedArchiveEndsTheRunWithItsReport) {
    test::TempDir dir;
    // The first member's name climbs out of the target folder, while the second is harmless. One
    // bad member is enough to refuse the whole archive.
    dir.write("BAD.LZH", lzhArchive({lzh("../KISS.CNF", kCnf), lzh("A.CEL", kCel)}));
    ScriptedInput noKeys;
    Program program(dir.path(), &noKeys);
    EXPECT_EQ(program.run({"BAD.LZH"}), 1);
    const auto rows = screenRows(program.console().screen());
    // Two members but a single dot, unlike the two dots of an archive that unpacks in full.
    EXPECT_EQ(rows[2], "BAD.LZHを展開中.");
    EXPECT_EQ(rows[3], "../KISS.CNF : 展開先の外を指す名前のため展開しません");
    EXPECT_EQ(rows[4], "CNF・CEL・KCFが正しく展開できないため中止しました。");
    EXPECT_EQ(program.files().baseDirectory(), dir.path().string()) << "the run did not move";
    // No folder stays behind, not even one with the harmless A.CEL in it.
    EXPECT_FALSE(std::filesystem::exists(dir.at("BAD")));
}

TEST(ArchiveStart, HelpAndTooManyNamesUnpackNothing) {
    test::TempDir dir;
    dir.write("DOLL.LZH", lzhArchive({lzh("KISS.CNF", kCnf), lzh("DOLL.CEL", kCel)}));
    // The first element spells out its vector type, from which the loop's list gets its element
    // type; the second can then be a bare braced list.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"-h", "DOLL.LZH"}, {"DOLL.LZH", "A.CNF", "B.CNF"}}) {
        // No input source is given, because both command lines must end before a key is wanted.
        Program program(dir.path());
        EXPECT_EQ(program.run(words), 1);
        EXPECT_FALSE(std::filesystem::exists(dir.at("DOLL")));
    }
}

TEST(ArchiveStart, AMissingOrBrokenModuleIsNamedWithThePathLookedAt) {
    test::TempDir dir;
    dir.write("DOLL.LZH", lzhArchive({lzh("KISS.CNF", kCnf), lzh("DOLL.CEL", kCel)}));
    test::TempDir bin;
    // The marks are of no interest here, so the progress object does nothing when a member is
    // done.
    struct Marks : UnpackProgress {
        void memberDone() override {}
    } marks;
    const UnpackResult missing = unpackSetByModule(bin.path(), dir.at("DOLL.LZH"), {}, marks);
    EXPECT_EQ(missing.failure, UnpackFailure::noModule);
    // A position of 0 means that the reported path begins with the module's path; more text may
    // follow it. The broken module below is compared in full.
    EXPECT_EQ(missing.modulePath.find(bin.at("quillon-archive.so")), 0u) << missing.modulePath;
    // The file now exists but cannot be loaded as a library, which moves the failure from noModule
    // to moduleFailed.
    bin.write("quillon-archive.so", "not a shared object");
    const UnpackResult broken = unpackSetByModule(bin.path(), dir.at("DOLL.LZH"), {}, marks);
    EXPECT_EQ(broken.failure, UnpackFailure::moduleFailed);
    EXPECT_EQ(broken.modulePath, bin.at("quillon-archive.so"));
    EXPECT_FALSE(std::filesystem::exists(dir.at("DOLL")));
}

TEST(ArchiveStart, EveryTextConvertsToCp932) {
    for (auto table : {archiveMsgUtf8(), unpackFailureMsgUtf8(), memberProblemMsgUtf8()}) {
        for (std::string_view text : table) {
            std::string bytes;
            EXPECT_TRUE(cp932::fromUtf8Exact(text, bytes)) << text;
        }
    }
    // Each table needs one text per enumerator. The enumerators named here count as the last ones,
    // and values start at 0, hence the + 1. A value added after them needs its text in the table
    // and its name here.
    EXPECT_EQ(unpackFailureMsgUtf8().size(),
              static_cast<std::size_t>(UnpackFailure::moduleFailed) + 1);
    EXPECT_EQ(memberProblemMsgUtf8().size(),
              static_cast<std::size_t>(MemberProblem::unreadable) + 1);
}

}  // namespace
}  // namespace quillon
