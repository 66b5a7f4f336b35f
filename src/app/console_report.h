// The KiSS layer's report shown on the console: messages, marks written as runs, keys as answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/progress_marks.h"
#include "kiss/kiss_report.h"

namespace quillon {

class ConsolePort;

// Writes at the console's cursor; marks are collected into runs and written
// before the next message or question (or on flush).
class ConsoleReport final : public KissReport {
  public:
    explicit ConsoleReport(ConsolePort& console) : console_(console), marks_(console) {}
    ConsoleReport(const ConsoleReport&) = delete;
    ConsoleReport& operator=(const ConsoleReport&) = delete;

    void line(std::string_view message) override;
    void mark(char c, std::uint64_t count) override;
    // The question at the cursor; the key is taken whole by the console's
    // one-byte read, so a special key or a double-byte character leaves no byte.
    Answer ask(std::string_view question) override;
    const Catalog& texts() const override;

    // Writes the pending marks.
    void flush() { marks_.flush(); }
    // Later marks take at most the rest of the cursor's row (see ProgressMarks).
    void keepMarksToOneRow(bool on) { marks_.keepToOneRow(on); }

  private:
    ConsolePort& console_;
    ProgressMarks marks_;
};

}  // namespace quillon
