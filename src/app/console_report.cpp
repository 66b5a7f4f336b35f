// The KiSS layer's report shown on the console.
#include "app/console_report.h"

#include "platform/machine/console_port.h"

namespace quillon {

void ConsoleReport::line(std::string_view message) {
    marks_.text(message);
    console_.newLine();
}

void ConsoleReport::mark(char c, std::uint64_t count) {
    marks_.mark(c, count);
}

Answer ConsoleReport::ask(std::string_view question) {
    marks_.text(question);
    return console_.answer();
}

const Catalog& ConsoleReport::texts() const {
    return console_.texts();
}

}  // namespace quillon
