// The UTF-8 codec: decoding one sequence with its length and form, encoding one code point.
#include "platform/charset/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quillon {
namespace {

using utf8::Form;

// One row of the decode table. The form settles how the other two expectations read: a disallowed
// row still carries the value its bits spell and its full length, while a malformed row carries
// U+FFFD and length 1.
struct DecodeCase {
    const char* what;
    // A std::string rather than a char pointer, so that the NUL row can hold a zero byte by count;
    // a plain literal would end at it and become the empty row.
    std::string bytes;
    // For a disallowed row this is the raw result of the payload bits: C1 81 gives (1 << 6) | 1 =
    // 0x41, the overlong 'A'.
    char32_t codePoint;
    // Bytes the sequence takes up. A malformed front counts as 1 even when more bytes of it were
    // there, as in E3 81, and even for empty text, so the length alone does not prove that a byte
    // exists.
    std::size_t length;
    Form form;
};

// Each row: the bytes at the front of a text and what decoding them gives.
TEST(Utf8, DecodesEachFormWithItsLength) {
    const DecodeCase cases[] = {
        {"ASCII", "A", U'A', 1, Form::valid},
        {"NUL", std::string(1, '\0'), 0, 1, Form::valid},
        {"last one-byte", "\x7F", 0x7F, 1, Form::valid},
        {"first two-byte", "\xC2\x80", 0x80, 2, Form::valid},
        {"last two-byte", "\xDF\xBF", 0x7FF, 2, Form::valid},
        {"first three-byte", "\xE0\xA0\x80", 0x800, 3, Form::valid},
        {"hiragana", "\xE3\x81\x82", 0x3042, 3, Form::valid},
        {"replacement character", "\xEF\xBF\xBD", 0xFFFD, 3, Form::valid},
        {"last three-byte", "\xEF\xBF\xBF", 0xFFFF, 3, Form::valid},
        {"first four-byte", "\xF0\x90\x80\x80", 0x10000, 4, Form::valid},
        {"last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, Form::valid},
        {"only the front is read", "\xC3\xA9xyz", 0xE9, 2, Form::valid},
        {"overlong NUL", "\xC0\x80", 0, 2, Form::disallowed},
        {"overlong 'A'", "\xC1\x81", U'A', 2, Form::disallowed},
        {"overlong three-byte", "\xE0\x9F\xBF", 0x7FF, 3, Form::disallowed},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", 0xFFFF, 4, Form::disallowed},
        {"first surrogate", "\xED\xA0\x80", 0xD800, 3, Form::disallowed},
        {"last surrogate", "\xED\xBF\xBF", 0xDFFF, 3, Form::disallowed},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0x110000, 4, Form::disallowed},
        {"lead byte 0xF7", "\xF7\xBF\xBF\xBF", 0x1FFFFF, 4, Form::disallowed},
        {"empty", "", 0xFFFD, 1, Form::malformed},
        {"stray continuation", "\x80", 0xFFFD, 1, Form::malformed},
        {"stray last continuation", "\xBF\x41", 0xFFFD, 1, Form::malformed},
        {"lead byte 0xF8", "\xF8\x88\x80\x80\x80", 0xFFFD, 1, Form::malformed},
        {"lead byte 0xFF", "\xFF", 0xFFFD, 1, Form::malformed},
        {"truncated two-byte", "\xC3", 0xFFFD, 1, Form::malformed},
        {"truncated three-byte", "\xE3\x81", 0xFFFD, 1, Form::malformed},
        {"truncated four-byte", "\xF0\x9F\x98", 0xFFFD, 1, Form::malformed},
        {"ASCII where a continuation belongs", "\xC3(", 0xFFFD, 1, Form::malformed},
        {"lead byte where a continuation belongs", "\xE3\xE3\x81\x82", 0xFFFD, 1, Form::malformed},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const utf8::Decoded d = utf8::decode(c.bytes);
        EXPECT_EQ(d.codePoint, c.codePoint);
        EXPECT_EQ(d.length, c.length);
        EXPECT_EQ(d.form, c.form);
        EXPECT_EQ(d.valid(), c.form == Form::valid);
    }
}

TEST(Utf8, WholeTextIsValidOnlyWhenEverySequenceIs) {
    EXPECT_TRUE(utf8::isValid(""));
    EXPECT_TRUE(utf8::isValid("a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80z"));
    EXPECT_FALSE(utf8::isValid("abc\xC0\x80"));  // overlong at the end
    // The literal is split because a hex escape takes in every hex digit after it: written
    // together, \x80a would be read as one escape. The same holds for the b further down.
    EXPECT_FALSE(
        utf8::isValid("\xED\xA0\x80"
                      "a"));                   // a surrogate
    EXPECT_FALSE(utf8::isValid("a\xE3\x81"));  // truncated at the end
    EXPECT_FALSE(
        utf8::isValid("a\x80"
                      "b"));  // a stray continuation
}

TEST(Utf8, ContinuationBytesAreTheOnesOfPattern10xxxxxx) {
    // The counter is an int so that it can reach 256 and end the loop. Where char is signed, the
    // cast makes the upper half negative, so this also checks that the sign does not disturb the
    // test.
    for (int b = 0; b < 256; ++b) {
        EXPECT_EQ(utf8::isContinuation(static_cast<char>(b)), b >= 0x80 && b <= 0xBF) << b;
    }
}

TEST(Utf8, EncodesEachLengthAtItsEdges) {
    const struct {
        char32_t codePoint;
        std::string bytes;
    } cases[] = {
        {0, std::string(1, '\0')},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        // The text already there shows that encode appends to the string and does not replace it.
        std::string out = "x";
        EXPECT_TRUE(utf8::encode(c.codePoint, out)) << static_cast<std::uint32_t>(c.codePoint);
        EXPECT_EQ(out, "x" + c.bytes) << static_cast<std::uint32_t>(c.codePoint);
    }
}

TEST(Utf8, RefusesToEncodeWhatIsNoCharacter) {
    // Both ends of the surrogate range and a value inside it, then the first value past U+10FFFF
    // and one far beyond.
    for (const char32_t cp : {char32_t{0xD800}, char32_t{0xDBFF}, char32_t{0xDFFF},
                              char32_t{0x110000}, char32_t{0x7FFFFFFF}}) {
        std::string out = "x";
        EXPECT_FALSE(utf8::encode(cp, out)) << static_cast<std::uint32_t>(cp);
        // A refused code point must leave the string as it was, with no partial sequence behind.
        EXPECT_EQ(out, "x") << static_cast<std::uint32_t>(cp);
    }
}

// Every code point survives the way there and back, in the length its value asks.
TEST(Utf8, EveryCodePointDecodesAsEncoded) {
    std::string bytes;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        // encode refuses surrogates, so they would fail the assertion below.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        // Needed because encode appends: without it, decode would keep reading the first code
        // point at the front.
        bytes.clear();
        ASSERT_TRUE(utf8::encode(cp, bytes));
        // For example, 0x3042 is not below 0x800 but is below 0x10000, so 3 bytes.
        const std::size_t expected = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        ASSERT_EQ(bytes.size(), expected) << static_cast<std::uint32_t>(cp);
        const utf8::Decoded d = utf8::decode(bytes);
        ASSERT_EQ(d.codePoint, cp);
        ASSERT_EQ(d.length, expected);
        ASSERT_TRUE(d.valid()) << static_cast<std::uint32_t>(cp);
    }
}

}  // namespace
}  // namespace quillon
