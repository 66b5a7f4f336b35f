// The two ways a run ends: the fatal exit and the quit procedure.
#pragma once

#include <string_view>

namespace quillon {

class CnfWriter;
class ConsolePort;
class GraphicsPort;
class SetModel;

// Writes the message (CP932) and a line break, or the usage text when the
// message is empty, and ends the run with exit code 1. Nothing else: the
// graphics screen stays open, the screen mode stays, nothing is written.
void fatalExit(ConsolePort& console, std::string_view message);

// What the quit procedure works on.
struct QuitServices {
    ConsolePort& console;
    GraphicsPort& graphics;
    SetModel& set;
    CnfWriter& writer;
};

// Closes the graphics screen, shows the banner, asks whether to save, saves
// unless the answer is N or n, releases the set, shows the function-key row
// and the cursor again and ends the run with exit code 0 (4 when the save
// failed: the file was not written). Without a save, the cel files renamed
// since the last save get their names back (see CnfWriter::endUnsaved), and
// the screen says so. When the run ends
// while the question waits (the key script used up, STOP), nothing is saved
// and the run keeps the exit code it ended with.
void quitProgram(QuitServices& services);

}  // namespace quillon
