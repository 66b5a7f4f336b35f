// Conversion of the command-line words into CP932.
#include "app/system_words.h"

#include "platform/charset/cp932.h"

namespace quillon {

std::string systemWord(const std::string& platformWord) {
    std::string converted;
    if (cp932::fromUtf8Exact(platformWord, converted)) return converted;
    return platformWord;
}

std::vector<std::string> systemWords(const std::vector<std::string>& platformWords) {
    std::vector<std::string> out;
    out.reserve(platformWords.size());
    for (const std::string& w : platformWords) out.push_back(systemWord(w));
    return out;
}

}  // namespace quillon
