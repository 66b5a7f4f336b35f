// Unpacking a set beside its archive: names on disk, hostile members, the limits, damage, the
// existing-folder rules.
#include "archive/set_unpacker.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "archive/archive_reader.h"
#include "archive/reader_choice.h"
#include "archive_builders.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::listTree;
using test::TempDir;
using testing::lzh;
using testing::lzhArchive;
using testing::LzhMember;
using testing::writeZip;
using testing::ZipMember;

// Counts the progress marks.
class Marks : public UnpackProgress {
  public:
    void memberDone() override { ++count; }
    int count = 0;
};

// "帽子.CEL" and "ソ.CEL" in CP932 ("ソ" ends in the byte of '\'), and their UTF-8 names on disk.
const std::string kHatCp932 = "\x96\x58\x8E\x71.CEL";
const std::string kSoCp932 = "\x83\x5C.CEL";
const std::string kCnf = "#0 BODY.CEL *0 :0\r\n";

// Unpacks the archive bytes written as `name` in the folder.
UnpackResult unpackBytes(const TempDir& dir, const std::string& name, const std::string& bytes) {
    dir.write(name, bytes);
    Marks marks;
    return unpackSet(dir.at(name), marks);
}

TEST(SetUnpacker, ShiftJisNamesAndFolderMembersOfAnLzhArchive) {
    TempDir dir;
    const UnpackResult r = unpackBytes(
        dir, "SET.LZH",
        lzhArchive({lzh("KISS.CNF", kCnf, 1), lzh(kHatCp932, "hat", 2), lzh(kSoCp932, "so", 0),
                    lzh("", "", 2, "-lhd-", "PARTS\xFF"),
                    lzh("B.CEL", "b", 2, "-lh0-", "PARTS\xFF"), lzh("EMPTY\\", "", 2, "-lhd-")}));
    ASSERT_EQ(r.failure, UnpackFailure::none);
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(r.folder, dir.at("SET"));
    EXPECT_EQ(r.startFolder, dir.at("SET"));
    const std::map<std::string, std::string> expected = {
        {"KISS.CNF", kCnf}, {"帽子.CEL", "hat"},  {"ソ.CEL", "so"},
        {"PARTS", "<dir>"}, {"PARTS/B.CEL", "b"}, {"EMPTY", "<dir>"},
    };
    EXPECT_EQ(listTree(r.folder), expected);
}

TEST(SetUnpacker, ShiftJisAndUtf8NamesAndFolderMembersOfAZipArchive) {
    TempDir dir;
    writeZip(dir.at("SET.ZIP"), {{"KISS.CNF", kCnf},
                                 {kHatCp932, "hat"},
                                 {"ソックス.CEL", "utf8"},
                                 {"PARTS/", "", AE_IFDIR},
                                 {"PARTS/B.CEL", "b"}});
    Marks marks;
    const UnpackResult r = unpackSet(dir.at("SET.ZIP"), marks);
    ASSERT_EQ(r.failure, UnpackFailure::none);
    EXPECT_TRUE(r.refused.empty());
    EXPECT_EQ(marks.count, 5);
    const std::map<std::string, std::string> expected = {
        {"KISS.CNF", kCnf}, {"帽子.CEL", "hat"},  {"ソックス.CEL", "utf8"},
        {"PARTS", "<dir>"}, {"PARTS/B.CEL", "b"},
    };
    EXPECT_EQ(listTree(r.folder), expected);
}

TEST(SetUnpacker, TheRunStartsInTheFolderThatHoldsTheCnf) {
    TempDir dir;
    const UnpackResult r =
        unpackBytes(dir, "doll.lzh",
                    lzhArchive({lzh("README.TXT", "r"), lzh("A.CEL", "a", 2, "-lh0-", "doll\xFF"),
                                lzh("DOLL.CNF", kCnf, 2, "-lh0-", "doll\xFF"),
                                lzh("OLD.CNF", kCnf, 2, "-lh0-",
                                    "doll\xFF"
                                    "old\xFF")}));
    ASSERT_EQ(r.failure, UnpackFailure::none);
    EXPECT_EQ(r.folder, dir.at("doll"));
    EXPECT_EQ(r.startFolder, dir.at("doll") + "/doll");
}

// A member name that must never reach the disk as it stands.
struct Hostile {
    const char* what;
    LzhMember member;
    MemberProblem problem;
};

TEST(SetUnpacker, HostileMembersAreRefusedAndNothingIsWrittenOutsideTheNewFolder) {
    TempDir sandbox;
    const std::string outside = sandbox.at("EVIL.TXT");  // where "../" would lead
    const Hostile cases[] = {
        {"parent part", lzh("../EVIL.TXT", "x"), MemberProblem::unsafeName},
        {"parent part with DOS separators", lzh("..\\EVIL.TXT", "x", 0), MemberProblem::unsafeName},
        {"parent part in the folder", lzh("EVIL.TXT", "x", 2, "-lh0-", "..\xFF"),
         MemberProblem::unsafeName},
        {"deeper parent parts", lzh("SUB/../../EVIL.TXT", "x", 1), MemberProblem::unsafeName},
        {"absolute path", lzh(outside, "x"), MemberProblem::unsafeName},
        {"absolute DOS path", lzh("\\EVIL.TXT", "x", 0), MemberProblem::unsafeName},
        {"drive", lzh("C:EVIL.TXT", "x", 0), MemberProblem::unsafeName},
        {"drive and root", lzh("C:\\EVIL.TXT", "x", 0), MemberProblem::unsafeName},
        {"control byte", lzh(std::string("EVIL\nTXT"), "x"), MemberProblem::badName},
        {"NUL byte", lzh(std::string("EVIL\0.TXT", 9), "x"), MemberProblem::badName},
        {"no name", lzh("", "x"), MemberProblem::badName},
        {"symbolic link", lzh("LINK", "", 2, "-lhd-", "", 0xA1FF), MemberProblem::link},
        {"link to outside", lzh("LINK|..", "", 2, "-lhd-"), MemberProblem::link},
        {"device", lzh("DEV", "", 2, "-lh0-", "", 0x21B6), MemberProblem::special},
        {"second member of the same name", lzh("readme.txt", "x"), MemberProblem::duplicate},
        {"a file's name as a folder", lzh("X.TXT", "x", 2, "-lh0-", "readme.txt\xFF"),
         MemberProblem::duplicate},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string inner = sandbox.at("in");
        std::filesystem::create_directory(inner);
        const std::string archive = inner + "/SET.LZH";
        test::writeHostFile(archive, lzhArchive({lzh("README.TXT", "r"), lzh("KISS.CNF", kCnf),
                                                 c.member, lzh("A.CEL", "a")}));
        Marks marks;
        const UnpackResult r = unpackSet(archive, marks);
        ASSERT_EQ(r.failure, UnpackFailure::none);
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_EQ(r.refused[0].index, 2u);
        EXPECT_EQ(r.refused[0].problem, c.problem);
        const std::map<std::string, std::string> expected = {
            {"README.TXT", "r"}, {"KISS.CNF", kCnf}, {"A.CEL", "a"}};
        EXPECT_EQ(listTree(r.folder), expected);
        EXPECT_EQ(listTree(sandbox.path()).size(), 1u + 2u + expected.size())
            << "only in/, the archive, the new folder and its files";
        std::filesystem::remove_all(inner);
    }
}

TEST(SetUnpacker, ZipMembersGoThroughTheSameRules) {
    TempDir sandbox;
    std::filesystem::create_directory(sandbox.at("in"));
    const std::string archive = sandbox.at("in/SET.ZIP");
    writeZip(archive, {{"KISS.CNF", kCnf},
                       {"../EVIL.TXT", "x"},
                       {sandbox.at("EVIL2.TXT"), "x"},
                       {"LINK.TXT", "", AE_IFLNK, "/etc/passwd"}});
    Marks marks;
    const UnpackResult r = unpackSet(archive, marks);
    ASSERT_EQ(r.failure, UnpackFailure::none);
    std::vector<MemberProblem> problems;
    for (const RefusedMember& m : r.refused) problems.push_back(m.problem);
    EXPECT_EQ(problems,
              (std::vector<MemberProblem>{MemberProblem::unsafeName, MemberProblem::unsafeName,
                                          MemberProblem::link}));
    const std::map<std::string, std::string> expected = {
        {"in", "<dir>"},
        {"in/SET.ZIP", test::readHostFile(archive)},
        {"in/SET", "<dir>"},
        {"in/SET/KISS.CNF", kCnf}};
    EXPECT_EQ(listTree(sandbox.path()), expected);
}

TEST(SetUnpacker, AZipLinkThatIsACelStopsTheRun) {
    TempDir dir;
    writeZip(dir.at("SET.ZIP"), {{"KISS.CNF", kCnf}, {"LINK.CEL", "", AE_IFLNK, "/etc/passwd"}});
    Marks marks;
    const UnpackResult r = unpackSet(dir.at("SET.ZIP"), marks);
    ASSERT_EQ(r.failure, UnpackFailure::setDamaged);
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].problem, MemberProblem::link);
    EXPECT_EQ(listTree(dir.path()).size(), 1u);
}

TEST(SetUnpacker, RefusalsBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::vector<LzhMember> members;
        UnpackFailure failure;
    };
    std::vector<LzhMember> many;
    for (int i = 0; i < 10001; ++i) many.push_back(lzh(std::to_string(i) + ".CEL", "", 0));
    const Case cases[] = {
        {"a hostile CNF", {lzh("../KISS.CNF", kCnf), lzh("A.CEL", "a")}, UnpackFailure::setDamaged},
        {"a cel that is a link",
         {lzh("KISS.CNF", kCnf), lzh("A.CEL", "", 2, "-lhd-", "", 0xA1FF)},
         UnpackFailure::setDamaged},
        {"a CNF named twice",
         {lzh("KISS.CNF", kCnf), lzh("kiss.cnf", kCnf)},
         UnpackFailure::setDamaged},
        {"no CNF and no cel", {lzh("README.TXT", "r"), lzh("PIC.GIF", "g")}, UnpackFailure::noSet},
        {"more than 10000 members", many, UnpackFailure::tooManyMembers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const UnpackResult r = unpackBytes(dir, "SET.LZH", lzhArchive(c.members));
        EXPECT_EQ(r.failure, c.failure);
        EXPECT_EQ(listTree(dir.path()).size(), 1u) << "only the archive";
    }
}

// An archive whose members claim these sizes (the data is a stand-in).
std::string claiming(const std::vector<std::uint32_t>& sizes) {
    std::string out;
    int n = 0;
    for (std::uint32_t size : sizes) {
        std::string e = testing::lzhEntry(lzh("F" + std::to_string(n++) + ".CEL", "x", 2, "-lh5-"));
        e.replace(11, 4, testing::le(size, 4));
        out += e;
    }
    return out + std::string(1, '\0');
}

// The same with 64-bit sizes (level 2 headers with their size extension).
std::string claiming64(const std::vector<std::uint64_t>& sizes) {
    std::vector<LzhMember> members;
    for (std::uint64_t size : sizes) {
        LzhMember m = lzh("F" + std::to_string(members.size()) + ".CEL", "x", 2, "-lh5-");
        m.size64 = size;
        members.push_back(m);
    }
    return lzhArchive(members);
}

TEST(SetUnpacker, ClaimedSizesSaturateOnePastTheLimit) {
    const std::uint64_t limit = unpack_limit::bytes;
    const std::uint64_t top = ~std::uint64_t{0};
    struct Case {
        std::uint64_t claimed, size, sum;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1, 2, 3},
        {limit - 1, 1, limit},
        {limit, 1, limit + 1},
        {limit + 1, 0, limit + 1},
        {0, top, limit + 1},
        {limit, top, limit + 1},
        {top, top, limit + 1},
        {top - 1, 2, limit + 1},  // would wrap to 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(claimedWith(c.claimed, c.size), c.sum) << c.claimed << " + " << c.size;
    }
}

TEST(SetUnpacker, TheSizeLimitCountsWhatTheHeadersClaim) {
    const std::uint32_t mib = 1u << 20;
    struct Case {
        std::vector<std::uint32_t> sizes;
        UnpackFailure failure;
    };
    const Case cases[] = {
        {{256 * mib + 1}, UnpackFailure::tooLarge},
        {{128 * mib, 128 * mib + 1}, UnpackFailure::tooLarge},
        {{0xFFFFFFFFu, 0xFFFFFFFFu}, UnpackFailure::tooLarge},
        // Within the limit the members are read; these cels do not decode.
        {{128 * mib, 128 * mib}, UnpackFailure::setDamaged},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const UnpackResult r = unpackBytes(dir, "SET.LZH", claiming(c.sizes));
        EXPECT_EQ(r.failure, c.failure) << c.sizes.size() << " members";
        EXPECT_EQ(listTree(dir.path()).size(), 1u) << "only the archive";
    }
    // 64-bit claims whose plain sum wraps to a small number.
    const std::uint64_t half = std::uint64_t{1} << 63;
    const std::vector<std::uint64_t> wrapping[] = {{half, half, 16}, {~std::uint64_t{0}, 2}};
    for (const auto& sizes : wrapping) {
        TempDir dir;
        const UnpackResult r = unpackBytes(dir, "SET.LZH", claiming64(sizes));
        EXPECT_EQ(r.failure, UnpackFailure::tooLarge) << sizes.size() << " members";
        EXPECT_EQ(listTree(dir.path()).size(), 1u) << "only the archive";
    }
}

TEST(SetUnpacker, NoMemberIsUnpackedPastTheBytesLeft) {
    // A member that claims more than the budget is not decoded; one within it is.
    TempDir dir;
    const std::string data = "0123456789";
    dir.write("SET.LZH", lzhArchive({lzh("A.CEL", data)}));
    writeZip(dir.at("SET.ZIP"), {{"A.CEL", data}});
    for (const char* name : {"SET.LZH", "SET.ZIP"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<ArchiveReader> reader = openArchive(dir.at(name));
        ASSERT_TRUE(reader);
        std::vector<ArchiveMember> members;
        ASSERT_EQ(reader->list(10, members), ListResult::ok);
        std::string bytes = "stale";
        EXPECT_EQ(reader->read(0, data.size() - 1, bytes), DataResult::overBudget);
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(reader->read(0, data.size(), bytes), DataResult::ok);
        EXPECT_EQ(bytes, data);
    }
}

TEST(SetUnpacker, ACrcErrorIsReportedWithItsNameAndOnlyASetFileStopsTheRun) {
    for (const std::string damaged : {"README.TXT", "A.CEL", "KISS.CNF", "P.KCF"}) {
        SCOPED_TRACE(damaged);
        TempDir dir;
        std::vector<LzhMember> members = {lzh("KISS.CNF", kCnf), lzh("A.CEL", "cel data"),
                                          lzh("P.KCF", "palette"), lzh("README.TXT", "read me")};
        std::string bytes = lzhArchive(members);
        const std::string& data =
            std::find_if(members.begin(), members.end(), [&](const LzhMember& m) {
                return m.name == damaged;
            })->data;
        bytes[bytes.find(data)] ^= 0x20;
        const UnpackResult r = unpackBytes(dir, "SET.LZH", bytes);
        ASSERT_EQ(r.refused.size(), 1u);
        EXPECT_EQ(r.refused[0].name, damaged);
        EXPECT_EQ(r.refused[0].problem, MemberProblem::crcError);
        if (damaged == "README.TXT") {
            ASSERT_EQ(r.failure, UnpackFailure::none);
            EXPECT_EQ(listTree(r.folder).size(), 3u) << "the damaged read-me is left out";
        } else {
            EXPECT_EQ(r.failure, UnpackFailure::setDamaged);
            EXPECT_EQ(listTree(dir.path()).size(), 1u) << "nothing is left behind";
        }
    }
}

TEST(SetUnpacker, AZipCrcErrorIsReported) {
    TempDir dir;
    writeZip(dir.at("SET.ZIP"), {{"KISS.CNF", kCnf}, {"README.TXT", "read me, please"}});
    std::string bytes = test::readHostFile(dir.at("SET.ZIP"));
    const std::size_t at = bytes.find("read me");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'R';
    const UnpackResult r = unpackBytes(dir, "SET.ZIP", bytes);
    ASSERT_EQ(r.failure, UnpackFailure::none);
    ASSERT_EQ(r.refused.size(), 1u);
    EXPECT_EQ(r.refused[0].name, "README.TXT");
    EXPECT_EQ(r.refused[0].problem, MemberProblem::crcError);
}

// Unpacking again (UnpackOptions::again): an existing folder is used only
// when it holds the very same files.
TEST(SetUnpacker, AnExistingFolderIsUsedOnlyWhenItHoldsTheSameFiles) {
    const std::string archive = lzhArchive(
        {lzh("KISS.CNF", kCnf), lzh("A.CEL", "a"), lzh("A.CEL", "b", 2, "-lh0-", "SUB\xFF")});
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> before;  // done to SET/ after a first unpack
        std::string folder;                          // where the second unpack puts the set
        bool reused;
    };
    const Case cases[] = {
        {"untouched", [](const TempDir&) {}, "SET", true},
        {"a file changed", [](const TempDir& d) { d.write("SET/A.CEL", "edited"); }, "SET-2",
         false},
        {"a file more", [](const TempDir& d) { d.write("SET/KISS.BAK", kCnf); }, "SET-2", false},
        {"a folder more",
         [](const TempDir& d) { std::filesystem::create_directory(d.at("SET/NEW")); }, "SET-2",
         false},
        {"a file missing", [](const TempDir& d) { std::filesystem::remove(d.at("SET/A.CEL")); },
         "SET-2", false},
        {"a file turned into a link",
         [](const TempDir& d) {
             std::filesystem::remove(d.at("SET/A.CEL"));
             std::filesystem::create_symlink(d.at("SET/SUB/A.CEL"), d.at("SET/A.CEL"));
         },
         "SET-2", false},
        {"a plain file of that name",
         [](const TempDir& d) {
             std::filesystem::remove_all(d.at("SET"));
             d.write("SET", "not a folder");
         },
         "SET-2", false},
        {"the numbered folder holds the same files",
         [](const TempDir& d) {
             std::filesystem::rename(d.at("SET"), d.at("SET-2"));
             std::filesystem::create_directory(d.at("SET"));
         },
         "SET-2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const UnpackResult first = unpackBytes(dir, "SET.LZH", archive);
        ASSERT_EQ(first.failure, UnpackFailure::none);
        ASSERT_FALSE(first.reused);
        c.before(dir);
        const auto before = listTree(dir.path());
        Marks marks;
        const UnpackResult second = unpackSet(dir.at("SET.LZH"), marks, UnpackOptions{true});
        ASSERT_EQ(second.failure, UnpackFailure::none);
        EXPECT_EQ(second.folder, dir.at(c.folder));
        EXPECT_EQ(second.reused, c.reused);
        EXPECT_FALSE(second.savedWork);
        // Nothing that was there has changed.
        auto after = listTree(dir.path());
        for (const auto& [path, bytes] : before) EXPECT_EQ(after[path], bytes) << path;
        if (!c.reused) {
            const std::map<std::string, std::string> fresh = {
                {"KISS.CNF", kCnf}, {"A.CEL", "a"}, {"SUB", "<dir>"}, {"SUB/A.CEL", "b"}};
            EXPECT_EQ(listTree(second.folder), fresh);
        }
    }
}

TEST(SetUnpacker, ASecondOpenUsesTheFolderThatHoldsTheSetsCnf) {
    const std::string archive = lzhArchive(
        {lzh("README.TXT", "r"), lzh("A.CEL", "a"), lzh("KISS.CNF", kCnf, 2, "-lh0-", "DOLL\xFF")});
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> before;  // done after a first unpack
        std::string folder;                          // where the second open starts
        bool reused, savedWork;
    };
    const Case cases[] = {
        {"untouched", [](const TempDir&) {}, "SET", true, false},
        {"a save: the CNF changed and its backup beside it",
         [](const TempDir& d) {
             d.write("SET/DOLL/KISS.CNF", "#0 A.CEL *0 :0 ;edited\r\n");
             d.write("SET/DOLL/KISS.BAK", kCnf);
         },
         "SET", false, true},
        {"a cel renamed and the read-me gone",
         [](const TempDir& d) {
             std::filesystem::rename(d.at("SET/A.CEL"), d.at("SET/B.CEL"));
             std::filesystem::remove(d.at("SET/README.TXT"));
         },
         "SET", false, true},
        {"no CNF where the set has it: another folder",
         [](const TempDir& d) { std::filesystem::remove(d.at("SET/DOLL/KISS.CNF")); }, "SET-2",
         false, false},
        {"the CNF a link: another folder",
         [](const TempDir& d) {
             std::filesystem::remove(d.at("SET/DOLL/KISS.CNF"));
             d.write("CNF", kCnf);
             std::filesystem::create_symlink(d.at("CNF"), d.at("SET/DOLL/KISS.CNF"));
         },
         "SET-2", false, false},
        {"a plain file of the folder's name",
         [](const TempDir& d) {
             std::filesystem::remove_all(d.at("SET"));
             d.write("SET", "not a folder");
         },
         "SET-2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(unpackBytes(dir, "SET.LZH", archive).failure, UnpackFailure::none);
        c.before(dir);
        const auto before = listTree(dir.path());
        Marks marks;
        const UnpackResult second = unpackSet(dir.at("SET.LZH"), marks);
        ASSERT_EQ(second.failure, UnpackFailure::none);
        EXPECT_EQ(second.folder, dir.at(c.folder));
        EXPECT_EQ(second.startFolder, dir.at(c.folder) + "/DOLL");
        EXPECT_EQ(second.reused, c.reused);
        EXPECT_EQ(second.savedWork, c.savedWork);
        auto after = listTree(dir.path());
        for (const auto& [path, bytes] : before) EXPECT_EQ(after[path], bytes) << path;
        EXPECT_EQ(after.size(), before.size() + (c.folder == "SET" ? 0 : 5)) << "a new folder only";
    }
}

TEST(SetUnpacker, AFailedWriteLeavesNothingBehind) {
    // A name longer than the disk takes fails after files were written (as
    // root too); a read-only folder beside the archive fails at once.
    TempDir dir;
    const UnpackResult r = unpackBytes(dir, "SET.LZH",
                                       lzhArchive({lzh("KISS.CNF", kCnf), lzh("A.CEL", "a"),
                                                   lzh(std::string(300, 'N') + ".TXT", "long")}));
    EXPECT_EQ(r.failure, UnpackFailure::cannotWrite);
    EXPECT_EQ(listTree(dir.path()).size(), 1u);
    if (::geteuid() == 0) return;  // root writes into a read-only folder
    TempDir readOnly;
    readOnly.write("SET.LZH", lzhArchive({lzh("KISS.CNF", kCnf)}));
    std::filesystem::permissions(
        readOnly.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Marks marks;
    const UnpackResult denied = unpackSet(readOnly.at("SET.LZH"), marks);
    std::filesystem::permissions(readOnly.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(denied.failure, UnpackFailure::cannotWrite);
    EXPECT_EQ(listTree(readOnly.path()).size(), 1u);
}

TEST(SetUnpacker, PartialFoldersOfKilledUnpacksAreRemovedAndALiveOneIsKept) {
    TempDir dir;
    dir.write("KEEP.TXT", "outside");
    // What a killed unpack leaves: files, a folder, a link to a file outside.
    std::filesystem::create_directories(dir.at(".SET.unpacking-a1B2c3/SUB"));
    dir.write(".SET.unpacking-a1B2c3/SUB/A.CEL", "a");
    std::filesystem::create_symlink(dir.at("KEEP.TXT"), dir.at(".SET.unpacking-a1B2c3/LINK"));
    std::filesystem::create_directory(dir.at(".SET.unpacking-zzzzzz"));
    // One another unpack is writing (it holds the lock), and names that are no partial folder of
    // this archive's.
    std::filesystem::create_directory(dir.at(".SET.unpacking-LiVe00"));
    const int lock = ::open(dir.at(".SET.unpacking-LiVe00").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    for (const char* other :
         {".SETX.unpacking-a1B2c3", ".SET.unpacking-a1B2c3d", "SET.unpacking-abcdef"})
        std::filesystem::create_directory(dir.at(other));
    std::filesystem::create_symlink(dir.path(), dir.at(".SET.unpacking-linked"));

    const UnpackResult r = unpackBytes(dir, "SET.LZH", lzhArchive({lzh("KISS.CNF", kCnf)}));
    ::close(lock);
    ASSERT_EQ(r.failure, UnpackFailure::none);
    EXPECT_EQ(r.leftovers,
              (std::vector<std::string>{".SET.unpacking-a1B2c3", ".SET.unpacking-zzzzzz"}));
    const std::map<std::string, std::string> kept = {
        {"KEEP.TXT", "outside"},
        {"SET.LZH", test::readHostFile(dir.at("SET.LZH"))},
        {"SET", "<dir>"},
        {"SET/KISS.CNF", kCnf},
        {".SET.unpacking-LiVe00", "<dir>"},
        {".SETX.unpacking-a1B2c3", "<dir>"},
        {".SET.unpacking-a1B2c3d", "<dir>"},
        {"SET.unpacking-abcdef", "<dir>"},
    };
    // A link of that name is no folder of ours: it stays, and what it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.at(".SET.unpacking-linked")));
    std::filesystem::remove(dir.at(".SET.unpacking-linked"));
    EXPECT_EQ(listTree(dir.path()), kept);
}

TEST(SetUnpacker, AMissingArchiveAndAFileOfAnotherKind) {
    TempDir dir;
    Marks marks;
    EXPECT_EQ(unpackSet(dir.at("NONE.LZH"), marks).failure, UnpackFailure::missing);
    dir.write("TEXT.ZIP", "#0 A.CEL *0 :0\r\n");
    EXPECT_EQ(unpackSet(dir.at("TEXT.ZIP"), marks).failure, UnpackFailure::notAnArchive);
    EXPECT_EQ(listTree(dir.path()).size(), 1u);
    // A pipe is refused at once (opening it would wait for a writer), and so is a folder.
    ASSERT_EQ(::mkfifo(dir.at("PIPE.LZH").c_str(), 0644), 0);
    std::filesystem::create_directory(dir.at("FOLDER.ZIP"));
    for (const char* name : {"PIPE.LZH", "FOLDER.ZIP", "/dev/zero"}) {
        const std::string path = name[0] == '/' ? std::string(name) : dir.at(name);
        EXPECT_EQ(unpackSet(path, marks).failure, UnpackFailure::notAFile) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.at("PIPE")));
    EXPECT_TRUE(std::filesystem::is_empty(dir.at("FOLDER.ZIP")));
}

}  // namespace
}  // namespace quillon
