// The system's texts: every label and help line converts to CP932 without loss and fits its place.
#include "platform/catalog/catalog.h"
#include "ui/help_pages.h"
#include "ui/help_text.h"
#include "ui_test_support.h"

namespace quillon::test {
namespace {

// Checks the help pages twice over: the UTF-8 source lines must convert to CP932 without loss and
// stay within the limits on lines and width, and HelpPages, given a default Catalog, must return
// exactly those converted bytes. The closing and select prompts are compared the same way.
TEST(Texts, HelpPagesConvertAndFitTheWindow) {
    for (int page = 1; page <= help_text::pageCount; ++page) {
        SCOPED_TRACE(page);
        const auto utf8 = help_text::lines(page);
        EXPECT_FALSE(utf8.empty());
        EXPECT_LE(utf8.size(), static_cast<std::size_t>(help_text::maxPageLines));
        // Fatal on a mismatch, because the loop below indexes both lists with one i.
        ASSERT_EQ(HelpPages::lines(Catalog(), page).size(), utf8.size());
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            std::string bytes;
            EXPECT_TRUE(cp932::fromUtf8Exact(utf8[i], bytes)) << utf8[i];
            // Measured after conversion, so a double-byte character counts as two columns.
            EXPECT_LE(bytes.size(), static_cast<std::size_t>(help_text::maxLineWidth)) << utf8[i];
            EXPECT_EQ(HelpPages::lines(Catalog(), page)[i], bytes);
        }
        std::string prompt;
        EXPECT_TRUE(cp932::fromUtf8Exact(help_text::closingPrompt(page), prompt));
        EXPECT_EQ(HelpPages::closingPrompt(Catalog(), page), prompt);
        EXPECT_FALSE(prompt.empty());
    }
    std::string select;
    EXPECT_TRUE(cp932::fromUtf8Exact(help_text::selectPrompt, select));
    EXPECT_EQ(HelpPages::selectPrompt(Catalog()), select);
    // Page numbers outside the range give no lines.
    EXPECT_TRUE(HelpPages::lines(Catalog(), 0).empty());
    EXPECT_TRUE(HelpPages::lines(Catalog(), 11).empty());
}

}  // namespace
}  // namespace quillon::test
