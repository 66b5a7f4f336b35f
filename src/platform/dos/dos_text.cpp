// DOS text files read as lines: CR LF, CR or LF end a line, byte 26 ends the file.
#include "platform/dos/dos_text.h"

#include <algorithm>

namespace quillon::dos_text {

// One pass over the bytes; each line keeps at most maxLine bytes.
std::vector<std::string> splitLines(std::string_view bytes, std::size_t maxLine) {
    std::vector<std::string> lines;
    const std::size_t end = std::min(bytes.find('\x1A'), bytes.size());
    std::size_t pos = 0;
    while (pos < end) {
        std::size_t stop = pos;
        while (stop < end && bytes[stop] != '\r' && bytes[stop] != '\n') ++stop;
        lines.emplace_back(bytes.substr(pos, std::min(stop - pos, maxLine)));
        if (stop == end) break;
        pos = stop + 1;
        if (bytes[stop] == '\r' && pos < end && bytes[pos] == '\n') ++pos;
    }
    return lines;
}

}  // namespace quillon::dos_text
