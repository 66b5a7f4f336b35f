// The banner and the usage text, written at the console cursor.
#include "app/banner.h"

#include "app/app_texts.h"
#include "platform/machine/console_port.h"

namespace quillon {

void showBanner(ConsolePort& console) {
    console.clearWindow();
    console.write(bannerTitle());
    console.newLine();
    console.write(bannerDate());
    console.newLine();
}

void showUsage(ConsolePort& console) {
    for (const std::string& line : usageLines(console.texts())) {
        console.write(line);
        console.newLine();
    }
}

}  // namespace quillon
