// Which file names DOS accepts: 8.3, its character set, no device names.
#include "platform/dos/dos_name.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/charset/cp932.h"

namespace quillon {
namespace {

TEST(DosName, ValidFileNames) {
    struct Case {
        std::string name;  // UTF-8, converted to CP932
        bool valid;
    };
    const Case cases[] = {
        {"HAT.CEL", true},
        {"A", true},
        {"ABCDEFGH.CEL", true},
        {"A.C", true},
        {"!#$%&'()-@^_`{}~.CEL", false},  // too long a base, every mark allowed
        {"!#$%&'(.)-@", true},
        {"帽子.CEL", true},
        {"表.CEL", true},  // second byte 0x5C, the backslash byte, inside its character
        {"ｶﾀｶﾅ.CEL", true},
        {"四文字名前.CEL", false},  // ten bytes
        {"A B.CEL", false},
        {"A*.CEL", false},
        {"A?.CEL", false},
        {"X.Y.Z", false},
        {"ABCDEFGHIJ.C", false},
        {"A.CELL", false},
        {".CEL", false},
        {"A.", false},
        {"", false},
        {"..", false},
        {"SUB/A.CEL", false},
        {"SUB\\A.CEL", false},
        {"A:B.CEL", false},
        {"A+B.CEL", false},
        {"A,B.CEL", false},
        {"A;B.CEL", false},
        {"A=B.CEL", false},
        {"A[B].CEL", false},
        {"A|B.CEL", false},
        {"A\"B.CEL", false},
        {"A<B.CEL", false},
        {"NUL", false},
        {"nul.cel", false},
        {"CON.CEL", false},
        {"PRN", false},
        {"AUX.TXT", false},
        {"CLOCK$", false},
        {"COM1.CEL", false},
        {"LPT9", false},
        {"COM0.CEL", true},
        {"COM10", true},
        {"NULL.CEL", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dos_name::isValidFileName(cp932::fromUtf8(c.name)), c.valid);
    }
    // Bytes that are no whole character: a lead byte alone, a control byte, DEL.
    for (const std::string& bad : {std::string("A\x82.CEL"), std::string("A\x01.CEL"),
                                   std::string("A\x7F.CEL"), std::string("A\xFD.CEL")}) {
        EXPECT_FALSE(dos_name::isValidFileName(bad));
    }
}

}  // namespace
}  // namespace quillon
