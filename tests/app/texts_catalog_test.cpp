// Every text table of the program in each language the program carries: Japanese gives the source
// bytes, English fits the cells of the Japanese and names only texts the program has.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_texts.h"
#include "app/archive_texts.h"
#include "check/check_texts.h"
#include "editor/editor_messages.h"
#include "editor/history_messages.h"
#include "editor/key_map.h"
#include "kiss/kiss_messages.h"
#include "platform/catalog/catalog.h"
#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"
#include "ui/function_key_bar.h"
#include "ui/help_text.h"
#include "ui/line_editor.h"
#include "ui/screen_fields.h"

namespace quillon {
namespace {

// How much room a table's texts have on the screen.
enum class Room {
    label,    // exactly the six cells of a function-key label
    message,  // the Japanese text's cells, or 53 (80 less a 12-cell name and " [push any key]")
    row,      // a help row or a usage line: 80 cells
    none,     // printed as lines, not on the text screen (the check's findings)
};

struct Table {
    std::string context;
    std::span<const std::string_view> source;
    Room room;
};

constexpr std::string_view kSelectPrompt[] = {help_text::selectPrompt};

// Every function-key label the key tables hold, menu by menu.
std::vector<std::string_view> everyBarLabel() {
    std::vector<std::string_view> labels;
    for (const BarLabels& bar : everyMenuBar()) {
        for (const std::string_view* label : bar) {
            if (label != nullptr) labels.push_back(*label);
        }
    }
    return labels;
}

// Every table the program looks up in the run's catalog, with its context.
std::vector<Table> everyTable() {
    static const std::vector<std::string_view> kBarLabels = everyBarLabel();
    std::vector<Table> t = {
        {"editor message", edMsgUtf8(), Room::message},
        {"editor notice", fullFieldNoticeUtf8(), Room::message},
        {"history message", historyTextsUtf8(), Room::message},
        {"app message", appMsgUtf8(), Room::message},
        {"usage", usageLinesUtf8(), Room::row},
        {"archive message", archiveMsgUtf8(), Room::message},
        {"archive failure", unpackFailureMsgUtf8(), Room::message},
        {"archive problem", memberProblemMsgUtf8(), Room::message},
        {"kiss message", kissMsgUtf8(), Room::message},
        {"function key label", kBarLabels, Room::label},
        {"help prompt", help_text::closingPrompts(), Room::message},
        {"help prompt", kSelectPrompt, Room::message},
        {"check", checkTextsUtf8(), Room::none},
    };
    for (int page = 1; page <= help_text::pageCount; ++page) {
        t.push_back({"help page " + std::to_string(page), help_text::lines(page), Room::row});
    }
    return t;
}

// The cells a text takes on the screen: a CP932 byte is one cell.
std::size_t cells(std::string_view utf8) {
    return cp932::fromUtf8(utf8).size();
}

TEST(TextsCatalog, JapaneseGivesTheSourceBytesOfEveryTable) {
    Catalog japanese;
    ASSERT_TRUE(japanese.loadLanguage("ja"));
    for (const Table& t : everyTable()) {
        SCOPED_TRACE(t.context);
        EXPECT_EQ(japanese.table(t.context, t.source), cp932::convertTable(t.source));
    }
}

TEST(TextsCatalog, EveryEnglishEntryIsATextOfTheProgram) {
    std::set<std::string, std::less<>> keys;
    for (const Table& t : everyTable()) {
        for (const std::string_view s : t.source) keys.insert(t.context + '\x04' + std::string(s));
    }
    Catalog english;
    ASSERT_TRUE(english.loadLanguage("en"));
    EXPECT_GT(english.size(), 200u);
    for (const auto& [key, text] : english.entries()) {
        EXPECT_TRUE(keys.contains(key)) << "no such text: " << key;
    }
}

// The prompts in front of a field on the message line end before the column
// where the field's value is typed, in Japanese and in English.
TEST(TextsCatalog, PromptsEndBeforeTheirFieldInEitherLanguage) {
    Catalog japanese;
    Catalog english;
    ASSERT_TRUE(english.loadLanguage("en"));
    for (const Catalog* texts : {&japanese, &english}) {
        const auto editor = texts->table("editor message", edMsgUtf8());
        struct Case {
            std::string prompt;
            Field field;
        };
        const auto text = [&](EdMsg m) { return editor[static_cast<std::size_t>(m)]; };
        const Case cases[] = {
            {text(EdMsg::screenSizePrompt), Field::screenSize},
            {text(EdMsg::outerColorPrompt), Field::outerColor},
            {text(EdMsg::keywordPrompt), Field::keyword},
            {text(EdMsg::objectNoPrompt), Field::objectNumber},
            {text(EdMsg::fixValuePrompt), Field::fixValue},
            {text(EdMsg::setPositionPrefix) + "9" + text(EdMsg::setPositionSuffix),
             Field::position},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(cp932::toUtf8(c.prompt));
            EXPECT_FALSE(cp932::toUtf8(c.prompt).empty());
            const TypingPlace at = typingPlace(c.field);
            EXPECT_EQ(at.row, 24) << "typed on the message line";
            EXPECT_LT(c.prompt.size(), static_cast<std::size_t>(at.column));
        }
    }
}

TEST(TextsCatalog, EveryEnglishTextFitsItsCells) {
    Catalog english;
    ASSERT_TRUE(english.loadLanguage("en"));
    for (const Table& t : everyTable()) {
        SCOPED_TRACE(t.context);
        for (const std::string_view source : t.source) {
            const std::string_view en = english.translate(t.context, source);
            SCOPED_TRACE(en);
            std::string bytes;
            EXPECT_TRUE(cp932::fromUtf8Exact(en, bytes));
            switch (t.room) {
                case Room::label:
                    EXPECT_EQ(cells(en), 6u);
                    break;
                case Room::message:
                    EXPECT_LE(cells(en), std::max<std::size_t>(cells(source), 53));
                    break;
                case Room::row:
                    EXPECT_LE(cells(en), 80u);
                    break;
                case Room::none:
                    break;
            }
        }
    }
}

// True when the text holds a kana, a kanji or a full-width form (UTF-8).
bool holdsJapanese(std::string_view utf8) {
    while (!utf8.empty()) {
        const utf8::Decoded d = utf8::decode(utf8);
        const char32_t c = d.codePoint;
        utf8.remove_prefix(d.length);
        if ((c >= 0x3000 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) ||
            (c >= 0xFF00 && c <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Nothing the English run shows is left in Japanese: every Japanese text has its English entry.
TEST(TextsCatalog, EnglishLeavesNoJapaneseText) {
    Catalog english;
    ASSERT_TRUE(english.loadLanguage("en"));
    for (const Table& t : everyTable()) {
        SCOPED_TRACE(t.context);
        for (const std::string_view source : t.source) {
            EXPECT_FALSE(holdsJapanese(english.translate(t.context, source))) << source;
        }
    }
}

}  // namespace
}  // namespace quillon
