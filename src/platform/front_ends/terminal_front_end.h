// The terminal front end: the text screen shown through ncursesw, keys read in raw mode.
#pragma once

#include <signal.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ostream>

#include "platform/charset/cp932.h"
#include "platform/front_ends/front_end.h"
#include "platform/machine/text_screen.h"

namespace quillon {

class RunControl;

// Shows the 80 x 25 text screen (the graphics screen is not shown) in the
// terminal the program was started from. Keys arrive in raw mode, so
// Ctrl+C, Ctrl+Q, Ctrl+S and Ctrl+Z reach the program; Ctrl+\ is STOP.
// The screen is presented only when the program waits, and only rows that
// changed since the last presentation are sent. The terminal gets back exactly the
// modes it had at start on every way out: the end of the run, SIGTERM, SIGHUP
// and SIGINT (which end the run at its next wait for a key), and every other
// catchable signal that ends the process (a crash, SIGQUIT, SIGPIPE, SIGUSR1,
// SIGALRM, ...), which the process still dies of. When the run ends the rows up to the cursor are
// left on the normal screen, as DOS left its text standing.
class TerminalFrontEnd : public FrontEnd {
  public:
    // `textOut` receives the last screen's rows after the terminal is restored.
    TerminalFrontEnd(RunControl& run, const TextScreen& text, std::ostream& textOut);
    ~TerminalFrontEnd() override;
    TerminalFrontEnd(const TerminalFrontEnd&) = delete;
    TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

    // Opens the controlling terminal; false (error() says why) when standard
    // input is not a terminal, the terminal cannot be opened or its type is
    // unusable.
    bool start() override;
    // Restores the terminal and prints the rows up to the cursor.
    void finish() override;

    bool waitForKey(Keyboard& keyboard, bool poll) override;
    void collectTypedAhead(Keyboard& keyboard) override;

  private:
    enum class ReadResult { key, none, ended };
    // Reads keys for up to `timeoutMs` (-1: until one comes) and queues them.
    ReadResult readKeys(Keyboard& keyboard, int timeoutMs, bool present);
    // Sends what changed since the last presentation; the size message when too small.
    void present();
    void drawRow(int row);
    bool tooSmall() const;
    // Checks the signal flag; ends the run when a signal arrived.
    bool signalled();
    // Our handlers for the terminating signals and those that end the process
    // at once, and the actions they replaced.
    void installSignalHandlers();
    void restoreSignalHandlers();

    RunControl& run_;
    const TextScreen& text_;
    std::ostream& textOut_;
    cp932::Encoder encoder_;
    cp932::Decoder decoder_;
    std::FILE* tty_ = nullptr;
    void* screen_ = nullptr;  // the ncurses SCREEN
    bool started_ = false;
    bool colors_ = false;
    bool fullRedraw_ = true;
    bool showingSizeMessage_ = false;
    std::uint64_t presentedGeneration_ = ~std::uint64_t{0};
    int presentedCursorX_ = -1, presentedCursorY_ = -1;
    bool presentedCursorShown_ = false;
    std::array<TextCell, TextScreen::columns * TextScreen::rows> shown_{};
    // The actions our handlers replaced, by signal number.
    std::array<struct sigaction, NSIG> previousActions_{};
    std::array<bool, NSIG> replaced_{};
};

}  // namespace quillon
