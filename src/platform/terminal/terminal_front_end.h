// The terminal front end: the text screen shown through ncursesw, keys read in raw mode.
#pragma once

#include <signal.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/charset/cp932.h"
#include "platform/front_ends/front_end.h"
#include "platform/machine/text_screen.h"
#include "platform/terminal/terminal_pictures.h"

namespace quillon {

struct Frame;
class GraphicsPort;
struct Picture;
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
//
// Given the graphics screen and a loader of picture code, it shows pictures
// where the terminal can: the set view's picture while it stands, and the
// graphics screen after it changed to show a cel (RET), until the next key.
// A picture fills the terminal in place of the text screen, fitted with its
// shape kept; when it is left the text screen is drawn again whole, exactly
// as it stands. A terminal that can show no picture gets the text screen.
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
    void setPictures(const PictureScreen* pictures) override { pictures_ = pictures; }
    // The graphics screen RET draws on, and the loader of the picture code
    // (called the first time a picture is to be shown).
    void setGraphicsPictures(const GraphicsPort* graphics, TerminalPicturesLoader loader) {
        graphics_ = graphics;
        loader_ = std::move(loader);
    }

  private:
    // The steps of start(): the terminal type named by TERM when standard
    // input is a terminal, the terminal opened with its description, ncurses
    // started on it and its colour pairs made; each failure says why in error().
    const char* terminalType();
    bool openTerminal(const char* term);
    bool startCurses(const char* term);
    void startColours();
    // Closes the terminal opened by openTerminal.
    void closeTty();

    enum class ReadResult { key, none, ended };
    // Reads keys for up to `timeoutMs` (-1: until one comes) and queues them.
    ReadResult readKeys(Keyboard& keyboard, int timeoutMs, bool present);
    // Sends what changed since the last presentation; the size message when too small.
    void present();
    // Tells that the terminal is too small, in place of the screen (once until it grows).
    void showSizeMessage();
    // Sends the rows of the text screen that changed, and the cursor.
    void presentText();
    // Shows the picture wanted now, if any and the terminal can; false when
    // the text screen is to be shown (a picture shown before is then left).
    bool presentPicture();
    // Composes the graphics screen into `graphics` when it changed since the
    // last look, and notes whether it is to be shown.
    void lookAtGraphics(Frame& graphics);
    // True when the picture `which` stands on the screen as the terminal is now.
    bool pictureStands(std::uint64_t which) const;
    // Sends the picture fitted in the terminal, in place of the text screen.
    void drawPicture(TerminalPictures& pictures, const Picture& picture, std::uint64_t which);
    // The picture code, made on first use; null when the terminal shows none.
    TerminalPictures* drawer();
    // Leaves the picture: its images go, and the text screen is drawn whole next.
    void leavePicture();
    // Writes bytes straight to the terminal, after what ncurses has sent.
    void sendRaw(const std::string& bytes);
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
    const PictureScreen* pictures_ = nullptr;
    const GraphicsPort* graphics_ = nullptr;
    TerminalPicturesLoader loader_;
    std::unique_ptr<TerminalPictures> drawer_;
    bool drawerTried_ = false;
    std::uint64_t graphicsSeen_ = 0;  // the graphics screen's generation last looked at
    bool graphicsUp_ = false;         // the graphics screen is to be shown until a key
    bool pictureOnScreen_ = false;
    std::uint64_t pictureShown_ = 0;  // which picture is on the screen
    int pictureLines_ = 0, pictureColumns_ = 0;
    // The actions our handlers replaced, by signal number.
    std::array<struct sigaction, NSIG> previousActions_{};
    std::array<bool, NSIG> replaced_{};
};

}  // namespace quillon
