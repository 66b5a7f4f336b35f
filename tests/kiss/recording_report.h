// A report for the set-file tests: keeps what the KiSS layer says as text and answers from a list.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "kiss/kiss_report.h"
#include "platform/catalog/catalog.h"
#include "platform/charset/cp932.h"

namespace quillon::test {

// Everything said in order as the console would show it without wrapping:
// each line's message and "\n", each mark as its byte, each question as its
// text. A question takes the next answer of the list; with none left the run
// has ended.
class RecordingReport final : public KissReport {
  public:
    void line(std::string_view message) override {
        said.append(message);
        said += '\n';
    }
    void mark(char c, std::uint64_t count) override {
        said.append(static_cast<std::size_t>(count), c);
        marks += count;
    }
    const Catalog& texts() const override { return catalog; }
    Answer ask(std::string_view question) override {
        said.append(question);
        ++questions;
        if (answers.empty()) return std::nullopt;
        const std::uint8_t answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // What was said, as readable UTF-8.
    std::string text() const { return cp932::toUtf8(said); }

    Catalog catalog;  // the texts: Japanese unless a test loads another

    std::string said;                  // CP932
    std::uint64_t marks = 0;           // marks made
    int questions = 0;                 // questions asked
    std::deque<std::uint8_t> answers;  // the keys' first bytes, in order
};

}  // namespace quillon::test
