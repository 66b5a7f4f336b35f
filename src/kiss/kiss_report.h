// How the set's files speak to the user while they are read, scanned and written.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine/answer.h"

namespace quillon {

class Catalog;

// The one way out of the KiSS layer: messages (CP932) a line each, runs of
// progress marks, and the questions of the directory scan. Whatever follows
// marks comes after them, as if every mark had been shown when it was made.
class KissReport {
  public:
    virtual ~KissReport() = default;

    // The message, then a line break; an empty message only ends the line.
    virtual void line(std::string_view message) = 0;
    // `count` progress marks of the byte c: '.' a line read or a cel found,
    // ',' a comparison of the split pass. A count of 0 shows nothing.
    virtual void mark(char c, std::uint64_t count) = 0;
    // Shows the question after the current text and waits for one whole key:
    // its first byte (0 for a special key), or none once the run has ended.
    virtual Answer ask(std::string_view question) = 0;
    // The run's texts, in which the messages of the set's files are looked up.
    virtual const Catalog& texts() const = 0;
};

}  // namespace quillon
