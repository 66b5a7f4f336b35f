// Reading typed numbers into 16-bit fields, and the editor's texts in CP932.
#include "editor/typed_text.h"

#include <gtest/gtest.h>

#include "editor/editor_messages.h"
#include "platform/cp932.h"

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

TEST(EditorMessages, EveryTextConvertsWithoutLoss) {
    const auto utf8 = edMsgUtf8();
    ASSERT_EQ(utf8.size(), static_cast<std::size_t>(EdMsg::count));
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        SCOPED_TRACE(utf8[i]);
        std::string out;
        EXPECT_TRUE(cp932::fromUtf8Exact(utf8[i], out));
        EXPECT_EQ(out, edMsg(static_cast<EdMsg>(i)));
        EXPECT_FALSE(out.empty());
    }
}

}  // namespace
}  // namespace quillon
