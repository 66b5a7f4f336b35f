// The ten built-in help pages and the help mode that shows them.
#include "ui/help_pages.h"

#include <string>

#include "platform/catalog/catalog.h"
#include "platform/machine/console_port.h"
#include "platform/machine/key_code.h"
#include "platform/machine/run_control.h"
#include "ui/help_text.h"
#include "ui/key_mode.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// The help mode's selection prompt, as a table of one for the catalog.
constexpr std::string_view kSelectPrompt[] = {help_text::selectPrompt};

// True for a page 1-10.
bool validPage(int page) {
    return page >= 1 && page <= help_text::pageCount;
}

}  // namespace

// Lines of page 1-10 in the run's language and CP932 (each page converted once a run);
// none for any other number.
const std::vector<std::string>& HelpPages::lines(const Catalog& texts, int page) {
    static const std::vector<std::string> none;
    if (!validPage(page)) return none;
    return texts.table("help page " + std::to_string(page), help_text::lines(page));
}

// Closing prompt of page 1-10 in the run's language and CP932; empty for any other number.
const std::string& HelpPages::closingPrompt(const Catalog& texts, int page) {
    static const std::string none;
    if (!validPage(page)) return none;
    return texts.table("help prompt",
                       help_text::closingPrompts())[static_cast<std::size_t>(page - 1)];
}

// The help mode's selection prompt in the run's language and CP932.
const std::string& HelpPages::selectPrompt(const Catalog& texts) {
    return texts.table("help prompt", kSelectPrompt)[0];
}

// Clears rows 1-23 and writes the page from the top, a line end after each line.
void HelpPages::show(int page) {
    console_.setWindow(1, 1, 80, 23);
    console_.setLineWrap(false);
    console_.setReverse(false);
    console_.clearWindow();
    for (const std::string& line : lines(console_.texts(), page)) {
        console_.write(line);
        console_.newLine();
    }
}

namespace {

// One run of the help mode: what its keys work on.
struct HelpSession {
    HelpPages& pages;
    ConsolePort& console;
    Screen& screen;

    // The mode engine's key read and its question after each key.
    KeyRead readKey() { return console.readKey(); }
    bool ended() const { return console.run().ended(); }
};

// The prompt the mode shows while it waits for a page choice.
void showSelectPrompt(HelpSession& h) {
    h.screen.prompt.tell(HelpPages::selectPrompt(h.console.texts()));
}

// F1-F10: the page and its closing prompt, whose key is not taken as a
// choice; then the selection prompt again.
void showPage(HelpSession& h, int page) {
    h.pages.show(page);
    h.screen.prompt.show(HelpPages::closingPrompt(h.console.texts(), page), PromptKind::AnyKey);
    showSelectPrompt(h);
}

// Any other key is ignored: the selection prompt comes again.
void ignoreKey(HelpSession& h, const Key&) {
    showSelectPrompt(h);
}

// Entering: the whole screen cleared, the help bar and the selection prompt.
void enterHelp(HelpSession& h) {
    h.console.setWholeScreenWindow();
    h.console.setReverse(false);
    h.console.clearWindow();
    h.screen.bar.draw(HelpPages::bar());
    showSelectPrompt(h);
}

// Leaving: the whole screen cleared and the editing screen drawn again.
void leaveHelp(HelpSession& h) {
    h.console.setWholeScreenWindow();
    h.console.clearWindow();
    h.screen.prompt.clear();
    h.screen.drawEditing();
}

// clang-format off
// F1-F10 choose page 1-10; each label names its page.
constexpr KeyBinding<HelpSession> kPageKeys[] = {
    {fn(1), showPage, 1, " ｼｽﾃﾑ "},
    {fn(2), showPage, 2, " KISS "},
    {fn(3), showPage, 3, " CEL1 "},
    {fn(4), showPage, 4, " CEL2 "},
    {fn(5), showPage, 5, " ｶｰｿﾙ "},
    {fn(6), showPage, 6, " 検索 "},
    {fn(7), showPage, 7, "ﾌﾞﾛｯｸ "},
    {fn(8), showPage, 8, "その他"},
    {fn(9), showPage, 9, "数字ｷｰ"},
    {fn(10), showPage, 10, " 入力 "},
};
// clang-format on

constexpr KeyMode<HelpSession> kHelpMode{.keys = kPageKeys,
                                         .length = ModeLength::untilExit,
                                         .enter = enterHelp,
                                         .leave = leaveHelp,
                                         .other = ignoreKey};

}  // namespace

// The labels stand on the page keys' rows.
BarLabels HelpPages::bar() {
    return barLabels(kPageKeys);
}

// Pages chosen with F1-F10 until ESC. When the run ends underneath, the mode
// returns at once and leaves the screen as it is.
void HelpPages::run(Screen& screen) {
    HelpSession session{*this, console_, screen};
    runKeyMode(session, kHelpMode);
}

}  // namespace quillon
