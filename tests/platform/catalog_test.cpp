// The catalog of texts: compiled catalogs read in either byte order, damaged ones refused,
// translations looked up by context, and whole tables translated and converted once.
#include "platform/catalog/catalog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {
namespace {

// A compiled catalog of the entries (key, text), in the byte order asked for.
std::vector<std::uint8_t> moFile(const std::vector<std::pair<std::string, std::string>>& entries,
                                 bool big) {
    std::vector<std::uint8_t> out;
    // Shifts the value instead of copying its memory, so the bytes come out the same on a host of
    // either byte order.
    auto word = [&](std::uint32_t w) {
        for (int i = 0; i < 4; ++i) {
            const int shift = big ? 24 - 8 * i : 8 * i;
            out.push_back(static_cast<std::uint8_t>(w >> shift));
        }
    };
    const auto n = static_cast<std::uint32_t>(entries.size());
    // The header is seven words, 28 bytes. Each of the two tables takes 8 bytes an entry, a length
    // and an offset, so three entries put the tables at 28 and 52 and the strings at 76.
    const std::uint32_t originals = 28, translations = 28 + 8 * n, strings = 28 + 16 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string pool;
    std::vector<std::uint32_t> table;
    // The keys go in first, then the texts, into one pool, so the table rows and the strings stay
    // in step.
    for (int side = 0; side < 2; ++side) {
        for (const auto& [key, text] : entries) {
            const std::string& s = side == 0 ? key : text;
            // The length leaves out the closing NUL, though the NUL does take a place in the pool
            // and moves the next offset on.
            table.push_back(static_cast<std::uint32_t>(s.size()));
            table.push_back(strings + static_cast<std::uint32_t>(pool.size()));
            pool += s;
            pool += '\0';
        }
    }
    for (std::uint32_t w : table) word(w);
    out.insert(out.end(), pool.begin(), pool.end());
    return out;
}

TEST(Catalog, ReadsEitherByteOrderAndLooksUpByContext) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"", "Content-Type: text/plain; charset=UTF-8\n"},
        {"label\x04終了", "Quit"},
        {"message\x04終了", "The end."},
    };
    for (bool big : {false, true}) {
        Catalog catalog;
        ASSERT_TRUE(catalog.load(moFile(entries, big))) << big;
        // Three entries went in; the one with the empty key describes the file and is not counted.
        EXPECT_EQ(catalog.size(), 2u);
        EXPECT_EQ(catalog.translate("label", "終了"), "Quit");
        EXPECT_EQ(catalog.translate("message", "終了"), "The end.");
        // The same source text under an unknown context gives the source back, never the
        // translation of another context.
        EXPECT_EQ(catalog.translate("other", "終了"), "終了");
        EXPECT_EQ(catalog.translate("label", "開始"), "開始");
    }
}

TEST(Catalog, DamagedCatalogsAreRefusedAndLeaveItEmpty) {
    std::vector<std::uint8_t> good = moFile({{"c\x04あ", "A"}}, false);
    Catalog catalog;
    ASSERT_TRUE(catalog.load(good));
    std::vector<std::uint8_t> badMagic = good;
    badMagic[0] ^= 1;
    // The file is 52 bytes with its text "A" at offset 50, so dropping three bytes leaves that
    // entry pointing past the end.
    std::vector<std::uint8_t> cut(good.begin(), good.end() - 3);
    std::vector<std::uint8_t> wildOffset = good;
    wildOffset[12] = 0xFF;  // the table of source texts far past the end
    for (const auto& bad : {badMagic, cut, wildOffset, std::vector<std::uint8_t>(10, 0)}) {
        // The first round follows a good load, so a refused load must also throw away what was
        // there before.
        EXPECT_FALSE(catalog.load(bad));
        EXPECT_EQ(catalog.size(), 0u);
        EXPECT_EQ(catalog.translate("c", "あ"), "あ");
    }
}

TEST(Catalog, ATableIsTranslatedAndConvertedOnce) {
    Catalog catalog;
    ASSERT_TRUE(catalog.load(moFile({{"t\x04はい", "Yes"}}, false)));
    static constexpr std::array<std::string_view, 2> kTable = {"はい", "いいえ"};
    const std::vector<std::string>& table = catalog.table("t", kTable);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], "Yes");
    EXPECT_EQ(table[1], "\x82\xa2\x82\xa2\x82\xa6");  // いいえ in CP932
    // The same address shows that the second call hands back the stored table and converts nothing
    // again.
    EXPECT_EQ(&catalog.table("t", kTable), &table);
}

TEST(Catalog, TheProgramCarriesEnglishAndJapaneseIsTheSource) {
    Catalog catalog;
    ASSERT_TRUE(catalog.loadLanguage("en"));
    EXPECT_GT(catalog.size(), 0u);
    EXPECT_EQ(catalog.translate("editor message", "本当に終了しますか？"), "Really quit?");
    ASSERT_TRUE(catalog.loadLanguage("ja"));
    // Japanese needs no entries: loading it succeeds and clears the English ones, whereas an
    // unknown language fails.
    EXPECT_EQ(catalog.size(), 0u);
    EXPECT_FALSE(catalog.loadLanguage("fr"));
}

}  // namespace
}  // namespace quillon
