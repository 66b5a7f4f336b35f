// The KiSS layer's report shown on the console.
#include "app/console_report.h"

#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace quillon {

void ConsoleReport::line(std::string_view message) {
    marks_.text(message);
    console_.newLine();
}

void ConsoleReport::mark(char c, std::uint64_t count) {
    marks_.mark(c, count);
}

std::optional<std::uint8_t> ConsoleReport::ask(std::string_view question) {
    marks_.text(question);
    const std::uint8_t key = console_.answerByte();
    if (console_.run().ended()) return std::nullopt;
    return key;
}

const Catalog& ConsoleReport::texts() const {
    return console_.texts();
}

}  // namespace quillon
