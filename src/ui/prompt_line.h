// The message line (row 24): tells a message, or shows one and reads the key that answers it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/machine/answer.h"

namespace quillon {

class ConsolePort;

// What a message that waits asks for: any key, or Y or N.
enum class PromptKind { AnyKey, YesNo };

class PromptLine {
  public:
    explicit PromptLine(ConsolePort& console) : console_(console) {}

    // Shows the message (CP932) and waits for nothing.
    void tell(std::string_view message);
    // Shows the message with " [push any key]" or " [Y/N]" after it, reads one
    // whole key and answers with its first byte (0 for a special key), none
    // once the run has ended.
    Answer show(std::string_view message, PromptKind kind);
    // The message line cleared (an empty message told).
    void clear() { tell({}); }

  private:
    ConsolePort& console_;
};

}  // namespace quillon
