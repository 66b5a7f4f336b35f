// UTF-8 CNFs: which bytes read as UTF-8, the program's CP932 text of them, and the bytes written
// back.
#include "kiss/cnf_encoding.h"

#include <filesystem>

#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss_test_support.h"
#include "platform/charset/utf8.h"
#include "support/corpus.h"

namespace quillon::test {
namespace {

// The rule, case by case: only valid UTF-8 with multi-byte characters that
// is no CP932 text reads as UTF-8; an old set always reads as CP932.
TEST(CnfEncoding, WhichBytesReadAsUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        bool utf8;
    };
    const Case cases[] = {
        {"ASCII", "#0 a.cel ;hat\r\n", false},
        {"Shift-JIS Japanese", "#0 a.cel ;" + sj("帽子とモンスター") + "\r\n", false},
        {"Shift-JIS half-width katakana that is valid UTF-8 (ﾃｨ = C3 A8)",
         "#0 a.cel ;" + sj("ﾃｨ") + "\r\n", false},
        {"UTF-8 Japanese", "#0 a.cel ;帽子とモンスター\r\n", true},
        {"UTF-8 symbol of three bytes", "#0 a.cel ;I ♥ it\r\n", true},
        {"UTF-8 of two-byte characters that read as CP932 too (é = ﾃｩ)", "#0 a.cel ;café\r\n",
         false},
        {"UTF-8 of two-byte characters that are no CP932 (À = C3 80)", "#0 a.cel ;À la\r\n", true},
        {"a byte order mark", "\xEF\xBB\xBF#0 a.cel\r\n", true},
        {"a byte order mark before Shift-JIS", "\xEF\xBB\xBF;" + sj("帽子") + "\r\n", false},
        {"UTF-8 cut inside a character", std::string("#0 a.cel ;\xE5\xB8"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cnf_encoding::readsAsUtf8(c.bytes), c.utf8) << c.what;
    }
}

// A UTF-8 file becomes the program's CP932 (Japanese as its CP932 codes,
// every character CP932 lacks or would change as a user-defined code of its
// own) and goes back to the same bytes; a CP932 file passes untouched.
TEST(CnfEncoding, TextGoesBackAsItWasRead) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string program;  // the program's text
        std::size_t foreign;  // characters held apart
    };
    const Case cases[] = {
        {"Japanese", ";帽子\r\n", ";" + sj("帽子") + "\r\n", 0},
        {"characters CP932 lacks, each its own code, the same code again", ";♡a😀b♡\r\n",
         ";\xF0\x40"
         "a\xF0\x41"
         "b\xF0\x40\r\n",
         2},
        {"characters whose CP932 form reads back as another (〜, ¥)", ";〜¥\r\n",
         ";\xF0\x40\xF0\x41\r\n", 2},
        {"a byte order mark", "\xEF\xBB\xBF;帽子\r\n", ";" + sj("帽子") + "\r\n", 0},
        {"Shift-JIS", ";" + sj("帽子") + "\r\n", ";" + sj("帽子") + "\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CnfEncoding encoding;
        const std::string text = cnf_encoding::programText(c.bytes, encoding);
        EXPECT_EQ(text, c.program);
        EXPECT_EQ(encoding.foreign.size(), c.foreign);
        EXPECT_EQ(cnf_encoding::fileBytes(text, encoding), c.bytes);
    }
}

// What is typed into a UTF-8 CNF is written in UTF-8; a typed code that no
// character is assigned to is left out, so the file stays UTF-8. Past the
// user-defined codes a foreign character is read as 〓.
TEST(CnfEncoding, TypedTextIsWrittenInUtf8) {
    CnfEncoding encoding;
    const std::string text = cnf_encoding::programText(";帽子♡\r\n", encoding);
    EXPECT_EQ(
        cnf_encoding::fileBytes(text + sj("新しいｺﾒﾝﾄ") + "\x80" + "\xA0" + "\xF9\xFC!", encoding),
        ";帽子♡\r\n新しいｺﾒﾝﾄ!");

    std::string many;
    for (char32_t cp = 0x1F000; cp < 0x1F000 + cnf_encoding::kForeignCodes + 1; ++cp) {
        utf8::encode(cp, many);
    }
    const std::string shown = cnf_encoding::programText(many, encoding);
    EXPECT_EQ(encoding.foreign.size(), cnf_encoding::kForeignCodes);
    EXPECT_EQ(shown.substr(shown.size() - 4), "\xF9\xFC\x81\xAC");
    const std::string back = cnf_encoding::fileBytes(shown, encoding);
    EXPECT_EQ(back.substr(0, back.size() - 3), many.substr(0, many.size() - 4));
    EXPECT_EQ(back.substr(back.size() - 3), "〓");
}

// Every real CNF keeps its reading (none of them is UTF-8 with multi-byte
// characters; the Shift-JIS ones must not be taken for it). Each, written in
// UTF-8 as today's sets are, reads as the same set, and saved unchanged it
// gives the UTF-8 form of what its Shift-JIS original saves to: every line
// the original keeps, the UTF-8 file keeps byte for byte.
TEST(CnfEncoding, RealFilesReadTheSameInEitherCharacterSet) {
    const std::filesystem::path dir = corpusPath() / "cnf";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
    int japanese = 0;
    for (const std::filesystem::path& file : looseCorpusCnfs()) {
        SCOPED_TRACE(file.filename().string());
        const std::string original = readHostFile(file);
        EXPECT_FALSE(cnf_encoding::readsAsUtf8(original));
        const std::string utf8 = cp932::toUtf8(original);
        if (utf8 == original) continue;  // ASCII
        ++japanese;
        KissRig cp932Read;
        cp932Read.readBytes(original);
        KissRig utf8Read;
        utf8Read.readBytes(utf8);
        EXPECT_TRUE(utf8Read.set.encoding.utf8);
        EXPECT_EQ(utf8Read.report.said, cp932Read.report.said);
        const auto a = leftCels(cp932Read.set);
        const auto b = leftCels(utf8Read.set);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(cp932::toUtf8(b[i]->name), cp932::toUtf8(a[i]->name));
            EXPECT_EQ(cp932::toUtf8(b[i]->comment), cp932::toUtf8(a[i]->comment));
        }
        EXPECT_EQ(cnf_encoding::fileBytes(cnf_layout::fileText(utf8Read.set, "KISS.CNF"),
                                          utf8Read.set.encoding),
                  cp932::toUtf8(cnf_layout::fileText(cp932Read.set, "KISS.CNF")));
    }
    EXPECT_GE(japanese, 4) << "the corpus's Shift-JIS CNFs";
}

}  // namespace
}  // namespace quillon::test
