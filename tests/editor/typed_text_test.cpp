// Reading typed numbers into 16-bit fields, and the editor's texts in CP932.
#include "editor/typed_text.h"

#include <gtest/gtest.h>

#include "editor/editor_messages.h"
#include "platform/catalog/catalog.h"
#include "platform/charset/cp932.h"

namespace quillon {
namespace {

TEST(TypedNumber, ParsesDecimalOrGivesZeroAndStaysInSixteenBits) {
    struct Case {
        const char* text;
        std::uint16_t value;
    };
    const Case cases[] = {
        {"12", 12},       {"  7", 7},       {"+3", 3},        {"0", 0},
        {"65535", 65535}, {"65536", 65535}, {"99999", 65535}, {"123456789012", 65535},
        {"-1", 0},        {"", 0},          {" ", 0},         {"x", 0},
        {"12a", 0},       {"1 2", 0},       {"12 ", 0},       {"1.5", 0},
        {"-", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(typedNumber(c.text), c.value);
    }
}

TEST(TypedNumber, ParseTellsNumbersFromOtherText) {
    EXPECT_EQ(parseDecimal("12"), 12);
    EXPECT_EQ(parseDecimal("-3"), -3);
    EXPECT_EQ(parseDecimal("12a"), std::nullopt);
    EXPECT_EQ(parseDecimal(""), std::nullopt);
}

TEST(UpperCased, OnlySmallAsciiLettersChange) {
    EXPECT_EQ(upperCased("hat_1.cel"), "HAT_1.CEL");
    EXPECT_EQ(upperCased("Az{}`@"), "AZ{}`@");
    EXPECT_EQ(upperCased("\xB1\xB2z"), "\xB1\xB2Z");
}

TEST(UpperCased, SecondBytesOfDoubleByteCharactersStay) {
    // "帽子.cel": the second byte of 子 (8E 71) is "q"; turned into "Q" it
    // would name another character (参, 8E 51) and another file.
    EXPECT_EQ(upperCased("\x96\x58\x8E\x71.cel"), "\x96\x58\x8E\x71.CEL");
    // 0x80 and 0xE0-0xEF lead bytes as the line editor takes them.
    const std::string typed = {'\x80', 'a', 'a', '\xE0', 'z'};
    EXPECT_EQ(upperCased(typed), std::string({'\x80', 'a', 'A', '\xE0', 'z'}));
    // A lead byte at the end has no second byte; the letter before it changes.
    EXPECT_EQ(upperCased("a\x8E"), "A\x8E");
}

TEST(EditorMessages, EveryTextConvertsWithoutLoss) {
    const auto utf8 = edMsgUtf8();
    ASSERT_EQ(utf8.size(), static_cast<std::size_t>(EdMsg::count));
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        SCOPED_TRACE(utf8[i]);
        std::string out;
        EXPECT_TRUE(cp932::fromUtf8Exact(utf8[i], out));
        EXPECT_EQ(out, edMsg(Catalog(), static_cast<EdMsg>(i)));
        EXPECT_FALSE(out.empty());
    }
}

}  // namespace
}  // namespace quillon
