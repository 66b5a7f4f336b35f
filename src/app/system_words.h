// The command-line words as the platform gives them (UTF-8), turned into the program's CP932.
#pragma once

#include <string>
#include <vector>

namespace quillon {

// A word that is valid UTF-8 and converts to CP932 without loss becomes its
// CP932 bytes. Any other word (raw CP932 from the shell, a name in another
// encoding, UTF-8 with characters CP932 lacks) is taken as its raw bytes:
// dropping characters would silently name another file.
std::string systemWord(const std::string& platformWord);
std::vector<std::string> systemWords(const std::vector<std::string>& platformWords);

}  // namespace quillon
