// The text dump of the screen: rows as shown (UTF-8), the attribute rows, the cursor line.
#pragma once

#include <string>

namespace quillon {

class TextScreen;

// 25 rows of text (a double-byte character fills two columns), a line "--",
// 25 rows with one letter per cell ("a" + colour, upper-case when
// reversed), then "column row shown|hidden". Each line ends with "\n".
std::string screenDumpText(const TextScreen& screen);

}  // namespace quillon
