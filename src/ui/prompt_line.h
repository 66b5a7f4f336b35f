// The message line (row 24): shows a message and, for AnyKey and YesNo, reads one key.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine/answer.h"

namespace quillon {

class ConsolePort;

enum class PromptKind { NoWait = 0, AnyKey = 1, YesNo = 2 };

class PromptLine {
  public:
    explicit PromptLine(ConsolePort& console) : console_(console) {}

    // Shows the message (CP932); NoWait returns a blank without reading, the
    // others append " [push any key]" or " [Y/N]", read one whole key and
    // answer with its first byte (0 for a special key), none once the run
    // has ended.
    Answer show(std::string_view message, PromptKind kind);
    // The message line cleared (show with an empty message, NoWait).
    void clear() { show({}, PromptKind::NoWait); }

  private:
    ConsolePort& console_;
};

}  // namespace quillon
