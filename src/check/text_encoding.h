// Which encoding a line of a CNF is written in, told from its bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

enum class LineEncoding {
    ascii,    // no byte above 0x7F: the same in every encoding
    utf8,     // valid UTF-8 with characters beyond ASCII
    cp932,    // not UTF-8, and whole CP932 characters throughout
    unknown,  // neither
};

// UTF-8 is taken first: text of CP932 characters is seldom valid UTF-8 by chance.
LineEncoding lineEncoding(std::string_view line);

// How many lines of a file are in each of the two encodings beyond ASCII.
struct EncodingTally {
    std::size_t utf8 = 0;
    std::size_t cp932 = 0;
    // The file's encoding is the one most of its lines are in.
    bool mostlyUtf8() const { return utf8 > cp932; }
    bool mixed() const { return utf8 > 0 && cp932 > 0; }
};
EncodingTally tallyEncodings(const std::vector<std::string>& lines);

}  // namespace quillon
