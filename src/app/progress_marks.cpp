// Progress marks on the console, written as runs.
#include "app/progress_marks.h"

#include <algorithm>
#include <array>

#include "platform/machine/console_port.h"

namespace quillon {

void ProgressMarks::mark(char c, std::uint64_t n) {
    if (n == 0) return;
    if (c != pending_) flush();
    pending_ = c;
    count_ += n;
    total_ += n;
}

void ProgressMarks::text(std::string_view s) {
    flush();
    console_.write(s);
}

void ProgressMarks::number(long long value) {
    flush();
    console_.writeInt(value);
}

void ProgressMarks::flush() {
    if (oneRow_ && count_ != 0) {
        const TextScreen& screen = console_.screen();
        const int room = std::max(screen.windowRight() - screen.cursorColumn(), 0);
        const std::uint64_t left = static_cast<std::uint64_t>(room);
        if (count_ > left) count_ = left;
    }
    if (count_ != 0) writeRepeated(console_, pending_, count_);
    count_ = 0;
    pending_ = 0;
}

void writeRepeated(ConsolePort& console, char c, std::uint64_t n) {
    const auto b = static_cast<unsigned char>(c);
    const TextScreen& screen = console.screen();
    const auto width = static_cast<std::uint64_t>(screen.windowRight() - screen.windowLeft() + 1);
    const auto height = static_cast<std::uint64_t>(screen.windowBottom() - screen.windowTop() + 1);
    // Only a byte that takes one cell and moves the cursor by one repeats
    // with the period of the window width.
    if (b >= 0x20 && b < 0x7F && width > 0 && height > 0) {
        const std::uint64_t filled = width * (height + 2);
        if (n > filled) n = filled + (n - filled) % width;
    }
    std::array<char, 1024> chunk;
    chunk.fill(c);
    while (n > 0) {
        const std::uint64_t k = std::min<std::uint64_t>(n, chunk.size());
        console.write(std::string_view(chunk.data(), static_cast<std::size_t>(k)));
        n -= k;
    }
}

}  // namespace quillon
