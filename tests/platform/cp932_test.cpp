// Conversion between UTF-8 and the program's CP932 bytes.
#include "platform/charset/cp932.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quillon {
namespace {

struct Pair {
    const char* utf8;
    const char* cp932;
};

// Characters that must map both ways exactly as the PC-98 showed them.
TEST(Cp932, MapsBothWaysIncludingTheCharactersOnlyCp932Has) {
    const Pair pairs[] = {
        {"A~\\", "A~\\"},
        {"～", "\x81\x60"},            // full-width tilde, not the wave dash
        {"－", "\x81\x7C"},            // full-width hyphen-minus
        {"ｱｲﾟ", "\xB1\xB2\xDF"},       // half-width katakana are single bytes
        {"表示", "\x95\x5C\x8E\xA6"},  // a trail byte that looks like '\\'
        {"①", "\x87\x40"},
        {"　", "\x81\x40"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.utf8);
        std::string out;
        EXPECT_TRUE(cp932::fromUtf8Exact(p.utf8, out));
        EXPECT_EQ(out, p.cp932);
        EXPECT_EQ(cp932::fromUtf8(p.utf8), p.cp932);
        EXPECT_EQ(cp932::toUtf8(p.cp932), p.utf8);
    }
}

TEST(Cp932, DropsWhatHasNoCp932Form) {
    const Pair cases[] = {
        {"a😀b", "ab"},           // no CP932 form
        {"a\xC3(b", "a(b"},      // invalid UTF-8
        {"x\xE3\x81", "x"},      // truncated sequence at the end
        {"\xED\xA0\x80z", "z"},  // an encoded surrogate is not UTF-8
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(cp932::fromUtf8(c.utf8), c.cp932);
        std::string out;
        EXPECT_FALSE(cp932::fromUtf8Exact(c.utf8, out));
        EXPECT_EQ(out, c.cp932);
    }
}

TEST(Cp932, BytesWithoutUnicodeFormBecomeReplacementCharacters) {
    const Pair cases[] = {
        {"a\xEF\xBF\xBD"
         "b",
         "a\x80"
         "b"},
        {"\xEF\xBF\xBD", "\xFF"},
        {"\xEF\xBF\xBD"
         "z",
         "\x85\x40z"},  // an unassigned pair is one character
        {"\xEF\xBF\xBD"
         " ",
         "\x82 "},                     // a lead byte without a trail byte
        {"ok\xEF\xBF\xBD", "ok\x82"},  // a lead byte at the end
    };
    for (const Pair& c : cases) {
        SCOPED_TRACE(c.cp932);
        EXPECT_EQ(cp932::toUtf8(c.cp932), c.utf8);
    }
}

TEST(Cp932, LongTextsConvertWhole) {
    std::string utf8;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        utf8 += "あA";
        expected +=
            "\x82\xA0"
            "A";
    }
    EXPECT_EQ(cp932::fromUtf8(utf8), expected);
    EXPECT_EQ(cp932::toUtf8(expected), utf8);
}

TEST(Cp932, ConvertTableKeepsOrderAndDropsOnlyUnmappable) {
    const std::array<std::string_view, 3> table = {"ｾｰﾌﾞ", "", "終了😀"};
    const auto out = cp932::convertTable(table);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], "\xBE\xB0\xCC\xDE");
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], "\x8F\x49\x97\xB9");
}

TEST(Cp932, CharacterLengthFollowsLeadAndTrailBytes) {
    struct Case {
        std::string text;
        std::size_t pos;
        std::size_t length;
    };
    const Case cases[] = {
        {"a", 0, 1},        {"\x82\xA0", 0, 2},  {"\x82", 0, 1},     {"\x82 ", 0, 1},
        {"\xB1\x40", 0, 1}, {"x\x95\x5C", 1, 2}, {"\xE0\x40", 0, 2}, {"\xFD\x40", 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932::charLength(c.text, c.pos), c.length) << c.text;
    }
}

// The lead bytes take the places 0 to 59 one after another in byte order,
// the first run ending at 30 and the second starting at 31; no other byte has one.
TEST(Cp932, LeadBytesArePlacedInByteOrder) {
    int next = 0;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        EXPECT_EQ(cp932::isLeadByte(byte), lead) << b;
        EXPECT_EQ(cp932::leadIndex(byte), lead ? next : -1) << b;
        if (lead) ++next;
    }
    EXPECT_EQ(next, cp932::kLeadByteCount);
    EXPECT_EQ(cp932::leadIndex(0x9F), 30);
    EXPECT_EQ(cp932::leadIndex(0xE0), 31);
}

}  // namespace
}  // namespace quillon
