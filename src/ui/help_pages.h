// The ten built-in help pages and the help mode that shows them.
#pragma once

#include <string>
#include <vector>

#include "ui/function_key_bar.h"

namespace quillon {

class Catalog;
class ConsolePort;
class Screen;

// Made where the help is asked for: the pages draw over the screen and the
// mode draws through it, and neither holds it.
class HelpPages {
  public:
    explicit HelpPages(ConsolePort& console) : console_(console) {}

    // Draws page 1-10; any other number only clears the help window.
    void show(int page);
    // The help mode: pages chosen with F1-F10 until ESC, then the editing
    // screen is drawn again; its bar and prompt are the screen's.
    void run(Screen& screen);

    // The lines of page 1-10 in the run's language (CP932), and its closing prompt.
    static const std::vector<std::string>& lines(const Catalog& texts, int page);
    static const std::string& closingPrompt(const Catalog& texts, int page);
    // The prompt shown while the mode waits for a page choice (CP932).
    static const std::string& selectPrompt(const Catalog& texts);
    // The labels of the help mode's bar: F1-F10 name the pages.
    static BarLabels bar();

  private:
    ConsolePort& console_;
};

}  // namespace quillon
