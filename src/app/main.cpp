// The program entry of the process: hands the words of the command line to the launcher.
#include <string>
#include <vector>

#include "app/launcher.h"

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return quillon::launch(args);
}
