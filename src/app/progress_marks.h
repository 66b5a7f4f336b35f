// Progress marks on the console: runs of one mark byte ("." per line, "," per comparison).
#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

class ConsolePort;

// Collects a run of one mark byte and writes it when other output follows
// (or on flush). A run far longer than the console window can hold is
// shortened by whole window widths before it is written: once the window is
// filled with the mark, writing one more window width of it changes nothing
// on the screen, so the screen ends exactly as if every mark had been
// written, at a cost that does not grow with the run.
class ProgressMarks {
  public:
    explicit ProgressMarks(ConsolePort& console) : console_(console) {}
    ProgressMarks(const ProgressMarks&) = delete;
    ProgressMarks& operator=(const ProgressMarks&) = delete;

    // Adds n marks (a printable single-byte character).
    void mark(char c, std::uint64_t n = 1);
    // Writes the pending marks, then the text (CP932, "\n" a line break).
    void text(std::string_view s);
    // Writes the pending marks, then the number in decimal.
    void number(long long value);
    // Writes the pending marks.
    void flush();
    // With `on`, later runs stop short of the last column of the row the
    // cursor stands on, so that the marks never take more than one row.
    void keepToOneRow(bool on) { oneRow_ = on; }

    // Marks written or pending since construction (for reports and tests).
    std::uint64_t total() const { return total_; }

  private:
    ConsolePort& console_;
    char pending_ = 0;
    std::uint64_t count_ = 0;
    std::uint64_t total_ = 0;
    bool oneRow_ = false;
};

// Writes n copies of the printable single-byte character c at the console's
// cursor, with the shortening described above.
void writeRepeated(ConsolePort& console, char c, std::uint64_t n);

}  // namespace quillon
