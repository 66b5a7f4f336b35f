// Member names: UTF-8 or CP932, the parts they split into, and the names that are refused.
#include "archive/member_name.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(MemberName, PartsAndProblems) {
    const std::string so = "\x83\x5C";  // "ソ" in CP932: its second byte is '\'
    struct Case {
        std::string stored;
        std::vector<std::string> parts;
        NameProblem problem;
    };
    const Case cases[] = {
        {"KISS.CNF", {"KISS.CNF"}, NameProblem::none},
        {"doll/A.CEL", {"doll", "A.CEL"}, NameProblem::none},
        {"doll\\A.CEL", {"doll", "A.CEL"}, NameProblem::none},
        {"./doll//A.CEL/", {"doll", "A.CEL"}, NameProblem::none},
        {so + "\\" + so + ".CEL", {so, so + ".CEL"}, NameProblem::none},
        {"帽子.CEL", {"\x96\x58\x8E\x71.CEL"}, NameProblem::none},  // UTF-8 taken as UTF-8
        {"\x96\x58\x8E\x71.CEL", {"\x96\x58\x8E\x71.CEL"}, NameProblem::none},  // else CP932
        {"", {}, NameProblem::empty},
        {"./", {}, NameProblem::empty},
        {"/etc/passwd", {"etc", "passwd"}, NameProblem::absolute},
        {"\\A.CEL", {"A.CEL"}, NameProblem::absolute},
        {"C:A.CEL", {"C:A.CEL"}, NameProblem::drive},
        {"A:B", {"A:B"}, NameProblem::drive},
        {"../A.CEL", {"..", "A.CEL"}, NameProblem::parentPart},
        {"doll\\..\\..\\A.CEL", {"doll", "..", "..", "A.CEL"}, NameProblem::parentPart},
        {"A\tB.CEL", {"A\tB.CEL"}, NameProblem::controlByte},
        {std::string("A\0B", 3), {std::string("A\0B", 3)}, NameProblem::controlByte},
        {"\xF0\x9F\x98\x80.CEL", {}, NameProblem::noCp932Form},  // an emoji
    };
    for (const Case& c : cases) {
        const MemberName n = memberName(c.stored);
        EXPECT_EQ(n.problem, c.problem) << c.stored;
        if (c.problem != NameProblem::noCp932Form) {
            EXPECT_EQ(n.parts, c.parts) << c.stored;
        }
    }
}

TEST(MemberName, HostPathsTakeTheDiskForm) {
    EXPECT_EQ(memberHostPath("/x/SET", {"doll", "\x96\x58\x8E\x71.CEL"}), "/x/SET/doll/帽子.CEL");
    EXPECT_EQ(memberHostPath("/x/SET/", {"A.CEL"}), "/x/SET/A.CEL");
    // A CP932 pair without a Unicode form stays raw.
    EXPECT_EQ(memberHostPath("SET", {"\x85\x40.CEL"}), "SET/\x85\x40.CEL");
}

}  // namespace
}  // namespace quillon
