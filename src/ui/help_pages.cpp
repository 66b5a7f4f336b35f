// The ten built-in help pages and the help mode that shows them.
#include "ui/help_pages.h"

#include "platform/charset/cp932.h"
#include "platform/machine/console_port.h"
#include "platform/machine/key_code.h"
#include "platform/machine/run_control.h"
#include "ui/help_text.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// Every page converted to CP932 once; index 0 is the empty "page" for numbers out of range.
const std::vector<std::vector<std::string>>& pagesCp932() {
    static const std::vector<std::vector<std::string>> pages = [] {
        std::vector<std::vector<std::string>> p(help_text::pageCount + 1);
        for (int page = 1; page <= help_text::pageCount; ++page) {
            p[static_cast<std::size_t>(page)] = cp932::convertTable(help_text::lines(page));
        }
        return p;
    }();
    return pages;
}

// The closing prompts in CP932 (index 0 empty), and the selection prompt.
const std::vector<std::string>& promptsCp932() {
    static const std::vector<std::string> prompts = [] {
        std::vector<std::string> p{std::string()};
        for (std::string& s : cp932::convertTable(help_text::closingPrompts())) {
            p.push_back(std::move(s));
        }
        p.push_back(cp932::fromUtf8(help_text::selectPrompt));
        return p;
    }();
    return prompts;
}

// True for a page 1-10.
bool validPage(int page) {
    return page >= 1 && page <= help_text::pageCount;
}

}  // namespace

// Lines of page 1-10 in CP932; none for any other number.
const std::vector<std::string>& HelpPages::lines(int page) {
    return pagesCp932()[static_cast<std::size_t>(validPage(page) ? page : 0)];
}

// Closing prompt of page 1-10 in CP932; empty for any other number.
const std::string& HelpPages::closingPrompt(int page) {
    return promptsCp932()[static_cast<std::size_t>(validPage(page) ? page : 0)];
}

// The help mode's selection prompt in CP932.
const std::string& HelpPages::selectPrompt() {
    return promptsCp932()[static_cast<std::size_t>(help_text::pageCount + 1)];
}

// Clears rows 1-23 and writes the page from the top, a line end after each line.
void HelpPages::show(int page) {
    console_.setWindow(1, 1, 80, 23);
    console_.setLineWrap(false);
    console_.setReverse(false);
    console_.clearWindow();
    for (const std::string& line : lines(page)) {
        console_.write(line);
        console_.newLine();
    }
}

// Pages chosen with F1-F10 until ESC; any other key is ignored, and the key
// that closes a page's prompt is not taken as a choice. On leaving, the
// editing screen is rebuilt. When the run ends underneath, the mode returns
// at once and leaves the screen as it is.
void HelpPages::run() {
    console_.setWindow(1, 1, 80, 25);
    console_.setReverse(false);
    console_.clearWindow();
    screen_.bar.draw(Menu::help);
    for (;;) {
        screen_.prompt.show(selectPrompt(), PromptKind::NoWait);
        const KeyRead key = console_.readKey();
        if (!key) return;
        if (key->isByte(ControlKey::escape)) break;
        const int page = key->functionKey();
        if (page == 0) continue;
        show(page);
        screen_.prompt.show(closingPrompt(page), PromptKind::AnyKey);
        if (console_.run().ended()) return;
    }
    console_.setWindow(1, 1, 80, 25);
    console_.clearWindow();
    screen_.bar.draw(Menu::main);
    screen_.prompt.clear();
    screen_.status.draw();
    screen_.separators.draw();
    screen_.list.drawBoth();
}

}  // namespace quillon
