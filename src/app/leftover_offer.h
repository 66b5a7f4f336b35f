// The start-up's question about files an earlier save left behind: a backup or a temporary file.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

class ConsolePort;
class DosFiles;

// The file the user chose to read, and the CNF its set is then saved to.
// `served` names the chosen file when it is a temporary file of a stopped
// save: it goes once the set is saved (a backup stays).
struct LeftoverChoice {
    std::string input;
    std::string output;
    std::string served;
};

// How an offer came out: a file was taken, none was, or the run ended at a question.
enum class OfferOutcome { taken, noneTaken, runEnded };

// The offer's outcome, and the file taken when one was.
struct LeftoverOffer {
    OfferOutcome outcome = OfferOutcome::noneTaken;
    LeftoverChoice choice;
};

// Asks, file by file in name order, whether to read a file a save left. With
// `cnf` empty (the folder holds no CNF): every backup and temporary file of
// the writer, after "CNF fileがありません。". With the name of a CNF that
// does not exist: its backup and temporary files the same way. Beside the
// existing CNF `cnf`: the temporary files of its name (a save that stopped
// may have left the new text there), each named first; one whose bytes are
// the CNF's holds nothing the CNF lacks and is deleted without a question.
// Y or y takes the file; D or d deletes it; any other answer goes on to the
// next. The outcome says whether a file was taken, none was, or the run
// ended at a question (the files answered before it are deleted as asked).
LeftoverOffer offerLeftover(ConsolePort& console, DosFiles& files, std::string_view cnf);

}  // namespace quillon
