// The program entry of the process: hands the words of the command line to the launcher.
#include <unistd.h>

#include <new>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "platform/machine/run_control.h"

int main(int argc, char** argv) {
    // Memory that runs out is the one failure that arrives as an exception
    // (from the standard library): the run is unwound to here, which gives
    // the terminal back, and ends with its own exit code and a message.
    try {
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
        return quillon::launch(args);
    } catch (const std::bad_alloc&) {
        static constexpr char kMessage[] = "quillon: out of memory\n";
        [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
        return quillon::exit_code::outOfMemory;
    }
}
