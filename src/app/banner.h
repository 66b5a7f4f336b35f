// The banner shown at start-up and at quit, and the usage text of the help mode.
#pragma once

namespace quillon {

class ConsolePort;

// Clears the current console window and writes the two banner lines.
void showBanner(ConsolePort& console);
// Writes the 21 lines of the usage text, each followed by a line break.
void showUsage(ConsolePort& console);

}  // namespace quillon
