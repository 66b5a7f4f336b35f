// The message line (row 24): shows a message and, for AnyKey and YesNo, reads one key.
#include "ui/prompt_line.h"

#include "platform/charset/text_limit.h"
#include "platform/machine/console_port.h"

namespace quillon {

// Shows the message on row 24; waits for one byte unless kind is NoWait.
Answer PromptLine::show(std::string_view message, PromptKind kind) {
    console_.setWindow(1, 24, 80, 24);
    console_.setReverse(false);
    console_.clearWindow();
    console_.write(message.substr(0, kMaxTextBytes));
    switch (kind) {
        case PromptKind::NoWait:
            return ' ';
        case PromptKind::AnyKey:
            console_.write(" [push any key]");
            break;
        case PromptKind::YesNo:
            console_.write(" [Y/N]");
            break;
    }
    // The first byte of the key answers; the whole key is consumed, so that
    // no code byte of a special key and no second byte of a character is
    // left to act as a key of its own.
    return console_.answer();
}

}  // namespace quillon
