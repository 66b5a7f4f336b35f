// The rows of a screen for tests that check what it shows: taken from a dump, or from its cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/text_screen.h"

namespace quillon::test {

// Every line of a dump (see screenDumpText), without the line ends.
std::vector<std::string> dumpLines(std::string_view dump);

// Line y (from 1) of a dump, "" when it has none: 1-25 the rows as shown
// (UTF-8, trailing blanks cut), 26 "--", 27-51 the attribute letters of rows
// 1-25, 52 the cursor line.
std::string dumpRow(std::string_view dump, int y);

// The 25 rows of the screen as shown (UTF-8, trailing blanks cut), row 1 first.
std::vector<std::string> screenRows(const TextScreen& screen);

// The bytes (CP932) the cells of row y hold, columns x1-x2.
std::string cellBytes(const TextScreen& screen, int y, int x1 = 1, int x2 = TextScreen::columns);

// The text without its trailing blanks (ASCII spaces).
std::string trimmed(std::string text);

}  // namespace quillon::test
