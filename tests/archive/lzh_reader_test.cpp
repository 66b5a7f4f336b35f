// The LZH headers of every level and the reader over them: names, kinds, stored data, damage.
#include "archive/lzh_reader.h"

#include <gtest/gtest.h>

#include "archive/lzh_header.h"
#include "archive_builders.h"

namespace quillon {
namespace {

using testing::lzh;
using testing::lzhArchive;
using testing::LzhMember;

// More than any member of these tests holds.
constexpr std::uint64_t kBudget = std::uint64_t{1} << 20;

// "ソ" in CP932 ends in 0x5C, the byte of '\'.
const std::string kSo = "\x83\x5C";

struct HeaderCase {
    const char* what;
    LzhMember member;
    std::string path;
    MemberKind kind;
};

TEST(LzhReader, ReadsTheNameFolderAndKindOfEveryHeaderLevel) {
    const HeaderCase cases[] = {
        {"level 0", lzh("KISS.CNF", "abc", 0), "KISS.CNF", MemberKind::file},
        {"level 0 with a DOS folder", lzh("SUB\\A.CEL", "x", 0), "SUB\\A.CEL", MemberKind::file},
        {"level 1", lzh("A.CEL", "data", 1), "A.CEL", MemberKind::file},
        {"level 1 with a folder extension", lzh("A.CEL", "d", 1, "-lh0-", "SUB\xFF"), "SUB/A.CEL",
         MemberKind::file},
        {"level 2", lzh("B.KCF", "pal", 2), "B.KCF", MemberKind::file},
        {"level 2 Shift-JIS name ending in 0x5C", lzh(kSo + ".CEL", "s", 2), kSo + ".CEL",
         MemberKind::file},
        {"level 2 folder", lzh("", "", 2, "-lhd-", "PARTS\xFF"), "PARTS/", MemberKind::folder},
        {"folder method carrying data", lzh("BALLS.CNF", "text", 2, "-lhd-"), "BALLS.CNF",
         MemberKind::file},
        {"Unix link by its mode", lzh("L.CEL", "", 2, "-lhd-", "", 0xA1FF), "L.CEL",
         MemberKind::link},
        {"link without a mode", lzh("L.CEL|/etc/passwd", "", 2, "-lhd-"), "L.CEL|/etc/passwd",
         MemberKind::link},
        {"Unix device", lzh("DEV", "", 2, "-lh0-", "", 0x2000), "DEV", MemberKind::special},
        {"Unix regular file", lzh("R.CEL", "r", 2, "-lh0-", "", 0x81A4), "R.CEL", MemberKind::file},
    };
    for (const HeaderCase& c : cases) {
        const std::string archive = lzhArchive({c.member});
        LzhReader reader(archive);
        std::vector<ArchiveMember> members;
        ASSERT_EQ(reader.list(10, members), ListResult::ok) << c.what;
        ASSERT_EQ(members.size(), 1u) << c.what;
        EXPECT_EQ(members[0].path, c.path) << c.what;
        EXPECT_EQ(members[0].kind, c.kind) << c.what;
        EXPECT_EQ(members[0].size, c.member.data.size()) << c.what;
        if (c.kind == MemberKind::file) {
            std::string bytes;
            EXPECT_EQ(reader.read(0, kBudget, bytes), DataResult::ok) << c.what;
            EXPECT_EQ(bytes, c.member.data) << c.what;
        }
    }
}

TEST(LzhReader, AFolderMethodMemberWithDataIsFollowedByTheRest) {
    // The member that ended other readers' listings: the data of a file,
    // stored under the folder method without a folder name.
    const std::string archive = lzhArchive({lzh("BALL.GIF", "GIF89a...", 2, "-lhd-"),
                                            lzh("BALLS.CNF", "#1 BALL.CEL *0 :0\r\n", 2, "-lhd-"),
                                            lzh("README.TXT", "hello", 1)});
    LzhReader reader(archive);
    std::vector<ArchiveMember> members;
    ASSERT_EQ(reader.list(10, members), ListResult::ok);
    ASSERT_EQ(members.size(), 3u);
    std::string bytes;
    EXPECT_EQ(reader.read(1, kBudget, bytes), DataResult::ok);
    EXPECT_EQ(bytes, "#1 BALL.CEL *0 :0\r\n");
    EXPECT_EQ(reader.read(2, kBudget, bytes), DataResult::ok);
    EXPECT_EQ(bytes, "hello");
}

TEST(LzhReader, WrongDataIsACrcErrorAndAnUnknownMethodIsUnreadable) {
    std::string archive = lzhArchive({lzh("A.CEL", "good data"), lzh("B.CEL", "x", 2, "-lh9-")});
    archive[archive.find("good")] = 'G';
    LzhReader reader(archive);
    std::vector<ArchiveMember> members;
    ASSERT_EQ(reader.list(10, members), ListResult::ok);
    std::string bytes;
    EXPECT_EQ(reader.read(0, kBudget, bytes), DataResult::crcError);
    EXPECT_EQ(reader.read(1, kBudget, bytes), DataResult::unreadable);
}

TEST(LzhReader, DamagedHeadersMakeTheArchiveBroken) {
    const std::string good = lzhArchive({lzh("A.CEL", "abc", 1), lzh("B.CEL", "def")});
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string badSum = good;
    badSum[1] = static_cast<char>(badSum[1] + 1);
    std::string badMethod = good;
    badMethod[3] = 'x';
    std::string badLevel = good;
    badLevel[20] = 7;
    // Every byte of 0x80 and above turned into EF BF BD, as a text filter does.
    std::string filtered;
    for (char c : good)
        filtered +=
            static_cast<unsigned char>(c) >= 0x80 ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    const Damage cases[] = {
        {"checksum", badSum},
        {"method", badMethod},
        {"level", badLevel},
        {"cut inside the data", good.substr(0, good.size() - 3)},
        {"cut inside a header", good.substr(0, 30)},
        {"empty", std::string()},
        {"only the end mark", std::string(1, '\0')},
        {"a header claiming more data than there is",
         good.substr(0, 7) + std::string("\xFF\xFF\xFF\x0F", 4) + good.substr(11)},
    };
    for (const Damage& d : cases) {
        LzhReader reader(d.bytes);
        std::vector<ArchiveMember> members;
        EXPECT_EQ(reader.list(10, members), ListResult::broken) << d.what;
    }
}

TEST(LzhReader, ALevelTwoHeaderCrcIsChecked) {
    // The common extension (0x00) carries the CRC-16 of the whole header.
    const LzhMember m = lzh("A.CEL", "abc");
    std::string entry = testing::lzhEntry(m);
    // Insert the common extension first in the chain: type 0, CRC, then the old first size.
    const std::string firstSize = entry.substr(24, 2);
    std::string withCrc = entry.substr(0, 24) + testing::le(5, 2) + std::string(1, '\0') +
                          std::string(2, '\0') + firstSize + entry.substr(26);
    const std::size_t total = withCrc.size() - m.data.size();
    withCrc.replace(0, 2, testing::le(total, 2));
    const std::uint16_t crc = lzhCrc16(withCrc.substr(0, total));
    withCrc.replace(27, 2, testing::le(crc, 2));
    withCrc += std::string(1, '\0');
    {
        LzhReader reader(withCrc);
        std::vector<ArchiveMember> members;
        ASSERT_EQ(reader.list(10, members), ListResult::ok);
        EXPECT_EQ(members.at(0).path, "A.CEL");
    }
    withCrc[27] = static_cast<char>(withCrc[27] ^ 1);
    LzhReader reader(withCrc);
    std::vector<ArchiveMember> members;
    EXPECT_EQ(reader.list(10, members), ListResult::broken);
}

TEST(LzhReader, ListingStopsPastTheMemberLimit) {
    const std::string archive = lzhArchive({lzh("A", "1", 0), lzh("B", "2", 0), lzh("C", "3", 0)});
    LzhReader reader(archive);
    std::vector<ArchiveMember> members;
    EXPECT_EQ(reader.list(2, members), ListResult::tooMany);
    EXPECT_EQ(reader.list(3, members), ListResult::ok);
}

TEST(LzhHeader, TheCrcIsTheArchiversCrc16) {
    EXPECT_EQ(lzhCrc16(""), 0);
    EXPECT_EQ(lzhCrc16("123456789"), 0xBB3D);  // the CRC-16/ARC check value
}

}  // namespace
}  // namespace quillon
