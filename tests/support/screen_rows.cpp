// The rows of a screen: a dump's lines split at each line end, or the bytes of the cells; blanks
// cut from a row's end.
#include "support/screen_rows.h"

#include "platform/picture/screen_dump.h"

namespace quillon::test {

std::vector<std::string> dumpLines(std::string_view dump) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < dump.size()) {
        std::size_t end = dump.find('\n', pos);
        if (end == std::string_view::npos) end = dump.size();
        lines.emplace_back(dump.substr(pos, end - pos));
        pos = end + 1;
    }
    return lines;
}

std::string dumpRow(std::string_view dump, int y) {
    const std::vector<std::string> lines = dumpLines(dump);
    if (y < 1 || static_cast<std::size_t>(y) > lines.size()) return "";
    return lines[static_cast<std::size_t>(y - 1)];
}

std::vector<std::string> screenRows(const TextScreen& screen) {
    std::vector<std::string> rows = dumpLines(screenDumpText(screen));
    rows.resize(TextScreen::rows);
    return rows;
}

std::string cellBytes(const TextScreen& screen, int y, int x1, int x2) {
    std::string bytes;
    for (int x = x1; x <= x2; ++x) bytes += static_cast<char>(screen.cell(x, y).byte);
    return bytes;
}

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace quillon::test
