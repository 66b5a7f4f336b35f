// The start-up's question about files an earlier save left behind: a backup or a temporary file.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

class ConsolePort;
class DosFiles;

// The file the user chose to read, and the CNF its set is then saved to.
struct LeftoverChoice {
    std::string input;
    std::string output;
};

// Asks, file by file in name order, whether to read a file a save left: with
// `cnf` empty (the folder holds no CNF) every backup and temporary file of the
// writer, after "CNF fileがありません。"; beside the CNF `cnf`, the temporary
// files of that name (a save that stopped may have left the new text there).
// Y or y takes the file; any other answer goes on to the next. True when a
// file was taken; false when none was (or the run ended at a question).
bool offerLeftover(ConsolePort& console, const DosFiles& files, std::string_view cnf,
                   LeftoverChoice& choice);

}  // namespace quillon
