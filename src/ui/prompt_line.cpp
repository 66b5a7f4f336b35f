// The message line (row 24): tells a message, or shows one and reads the key that answers it.
#include "ui/prompt_line.h"

#include "platform/charset/text_limit.h"
#include "platform/machine/console_port.h"

namespace quillon {

// The message alone on row 24, in normal video, cut to the longest text.
void PromptLine::tell(std::string_view message) {
    console_.setWindow(1, 24, 80, 24);
    console_.setReverse(false);
    console_.clearWindow();
    console_.write(message.substr(0, kMaxTextBytes));
}

// The first byte of the key answers; the whole key is consumed, so that no
// code byte of a special key and no second byte of a character is left to
// act as a key of its own.
Answer PromptLine::show(std::string_view message, PromptKind kind) {
    tell(message);
    console_.write(kind == PromptKind::AnyKey ? " [push any key]" : " [Y/N]");
    return console_.answer();
}

}  // namespace quillon
