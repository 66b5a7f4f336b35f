// The terminal front end over ncursesw: raw keys, CP932 shown as Unicode, row diffs, restore on
// exit.
#include "platform/terminal/terminal_front_end.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <term.h>
// term.h names every terminal capability as a macro; these two clash with ours.
#undef columns
#undef lines
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/picture.h"
#include "platform/machine/picture_screen.h"
#include "platform/machine/run_control.h"
#include "platform/picture/dumps.h"
#include "platform/picture/frame.h"
#include "platform/picture/picture_fit.h"
#include "platform/terminal/terminal_keys.h"

namespace quillon {

namespace {

// What the signal handlers need, in the one place a handler can reach: the
// number of the last terminating signal caught (SIGTERM, SIGHUP, SIGINT),
// read at the next wait for a key, and the terminal as it was found at start
// with the bytes that take it out of the full-screen mode. Everything but
// the signal number is written before the handlers go in and only read by
// them.
struct SignalRescue {
    volatile sig_atomic_t caught = 0;
    int ttyFd = -1;
    bool haveModes = false;
    struct termios modes {};
    std::array<char, 160> reset{};
    std::size_t resetLength = 0;
};
SignalRescue rescue;

extern "C" void onTerminatingSignal(int sig) {
    rescue.caught = sig;
}

// Puts the terminal back as it was found, with async-signal-safe calls only.
void restoreTerminalNow() {
    if (rescue.ttyFd < 0) return;
    [[maybe_unused]] const ssize_t n = write(rescue.ttyFd, rescue.reset.data(), rescue.resetLength);
    if (rescue.haveModes) tcsetattr(rescue.ttyFd, TCSANOW, &rescue.modes);
}

// A signal that ends the process at once (a crash, SIGQUIT, or any other
// whose default action ends the process): restore the terminal, then die of
// the same signal.
extern "C" void onEndingSignal(int sig) {
    const int savedErrno = errno;
    restoreTerminalNow();
    errno = savedErrno;
    raise(sig);  // the handler was installed with SA_RESETHAND
}

constexpr std::array<int, 3> kTerminatingSignals = {SIGTERM, SIGHUP, SIGINT};
// Every other catchable signal whose default action ends the process (the
// real-time signals are added when the handlers go in: their numbers are not
// constants).
constexpr int kEndingSignals[] = {
    SIGQUIT,   SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGABRT, SIGTRAP,   SIGSYS,
    SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
#ifdef SIGIO
    SIGIO,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

// Appends bytes to the reset bytes while they fit.
void appendBytes(const char* bytes) {
    const std::size_t length = std::strlen(bytes);
    if (rescue.resetLength + length > rescue.reset.size()) return;
    std::memcpy(rescue.reset.data() + rescue.resetLength, bytes, length);
    rescue.resetLength += length;
}

// Appends a terminfo string capability to the reset bytes when the terminal has it.
void appendCapability(const char* name) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<const char*>(-1)) appendBytes(value);
}

// The ncurses colour for a PC-98 text colour: bits 0, 1, 2 are blue, green,
// red; 8-15 look like 0-7.
short cursesColor(int pc98) {
    const int blue = pc98 & 1, green = (pc98 >> 1) & 1, red = (pc98 >> 2) & 1;
    return static_cast<short>((red ? COLOR_RED : 0) | (green ? COLOR_GREEN : 0) |
                              (blue ? COLOR_BLUE : 0));
}

// The first code point of a UTF-8 text; U+FFFD when there is none.
char32_t firstCodePoint(const std::string& s) {
    return utf8::decode(s).codePoint;
}

// The character a single-byte cell shows: ASCII and half-width katakana.
wchar_t singleByteChar(std::uint8_t b) {
    if (b >= 0x20 && b <= 0x7E) return static_cast<wchar_t>(b);
    if (cp932::isHalfWidthKatakana(b)) return static_cast<wchar_t>(0xFF61 + (b - 0xA1));
    return L' ';
}

// Puts one character with its attribute at (row, column), 0-based.
void putChar(int row, int column, wchar_t wc, attr_t attrs, short pair) {
    const wchar_t text[2] = {wc, L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvwadd_wch(stdscr, row, column, &cc);
}

// Makes ncursesw speak UTF-8 even when the locale of the session is "C".
void chooseUtf8Locale() {
    setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
}

// Records the bytes that leave the full-screen mode, for a signal that ends
// the run at once: plain attributes, the cursor shown, the keypad back in its
// normal mode, the normal screen, then a fresh line. They are read from the
// terminal's description, which is let go afterwards.
void recordResetBytes() {
    rescue.resetLength = 0;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) appendCapability(name);
    appendBytes("\r\n");
    del_curterm(cur_term);
}

// Keeps the terminal's modes as found at start, which every way out gives back.
void keepStartModes(int ttyFd) {
    rescue.ttyFd = ttyFd;
    rescue.haveModes = tcgetattr(ttyFd, &rescue.modes) == 0;
}

// Keys in raw mode, as the program reads them: no echo, no translation, the
// keypad's keys as their keys.
void setKeyModes() {
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    // The key sequences of the common terminals that this terminal's
    // description leaves unbound, so that they arrive as their keys; the
    // keypad gives the characters printed on it.
    bindKeySequences();
    meta(stdscr, TRUE);
    set_escdelay(25);
}

}  // namespace

TerminalFrontEnd::TerminalFrontEnd(RunControl& run, const TextScreen& text, std::ostream& textOut)
    : run_(run), text_(text), textOut_(textOut) {}

TerminalFrontEnd::~TerminalFrontEnd() {
    finish();
}

bool TerminalFrontEnd::start() {
    const char* term = terminalType();
    if (term == nullptr || !openTerminal(term)) return false;
    recordResetBytes();
    chooseUtf8Locale();
    // Our handlers go in before ncurses starts, so that it keeps them.
    keepStartModes(fileno(tty_));
    installSignalHandlers();
    if (!startCurses(term)) return false;
    setKeyModes();
    startColours();
    started_ = true;
    fullRedraw_ = true;
    return true;
}

const char* TerminalFrontEnd::terminalType() {
    if (isatty(STDIN_FILENO) == 0) {
        error_ = "the terminal front end needs a terminal: standard input is not one";
        return nullptr;
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        error_ = "the terminal front end needs TERM to name the terminal type";
        return nullptr;
    }
    return term;
}

bool TerminalFrontEnd::openTerminal(const char* term) {
    tty_ = std::fopen("/dev/tty", "r+");
    if (tty_ == nullptr) {
        error_ = std::string("cannot open the terminal /dev/tty: ") + std::strerror(errno);
        return false;
    }
    int status = 0;
    if (setupterm(term, fileno(tty_), &status) != OK) {
        error_ = std::string("the terminal type '") + term + "' is not usable here";
        closeTty();
        return false;
    }
    return true;
}

bool TerminalFrontEnd::startCurses(const char* term) {
    SCREEN* screen = newterm(term, tty_, tty_);
    if (screen == nullptr) {
        error_ = std::string("ncurses cannot start on the terminal type '") + term + "'";
        restoreSignalHandlers();
        closeTty();
        return false;
    }
    screen_ = screen;
    set_term(screen);
    return true;
}

void TerminalFrontEnd::startColours() {
    if (!has_colors()) return;
    start_color();
    colors_ = true;
    for (int c = 0; c < 8; ++c) {
        init_pair(static_cast<short>(c + 1), cursesColor(c), COLOR_BLACK);
    }
}

void TerminalFrontEnd::closeTty() {
    std::fclose(tty_);
    tty_ = nullptr;
}

void TerminalFrontEnd::finish() {
    if (!started_) return;
    started_ = false;
    endwin();
    // The terminal is back as it was: from here a signal does what it did before the run.
    restoreSignalHandlers();
    delscreen(static_cast<SCREEN*>(screen_));
    screen_ = nullptr;
    closeTty();
    rescue.ttyFd = -1;
    textOut_ << screenTextRows(text_, rowsUpToCursor(text_));
    textOut_.flush();
}

void TerminalFrontEnd::installSignalHandlers() {
    rescue.caught = 0;
    replaced_.fill(false);
    // A signal ignored at start does not end the process, and stays ignored.
    const auto install = [this](int sig, void (*handler)(int), int flags) {
        // A number given twice (one signal under two names) keeps the first action saved.
        if (sig <= 0 || sig >= static_cast<int>(replaced_.size()) || replaced_[sig]) return;
        struct sigaction action {};
        if (sigaction(sig, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) return;
        action = {};
        action.sa_handler = handler;
        action.sa_flags = flags;
        sigfillset(&action.sa_mask);
        replaced_[sig] = sigaction(sig, &action, &previousActions_[sig]) == 0;
    };
    for (int sig : kTerminatingSignals) install(sig, onTerminatingSignal, 0);
    for (int sig : kEndingSignals) install(sig, onEndingSignal, SA_RESETHAND);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) install(sig, onEndingSignal, SA_RESETHAND);
#endif
}

void TerminalFrontEnd::restoreSignalHandlers() {
    for (std::size_t sig = 0; sig < replaced_.size(); ++sig) {
        if (replaced_[sig]) sigaction(static_cast<int>(sig), &previousActions_[sig], nullptr);
        replaced_[sig] = false;
    }
}

bool TerminalFrontEnd::signalled() {
    const int sig = rescue.caught;
    if (sig == 0) return false;
    rescue.caught = 0;
    run_.end(128 + sig);
    return true;
}

bool TerminalFrontEnd::tooSmall() const {
    return LINES < TextScreen::rows || COLS < TextScreen::columns;
}

TerminalFrontEnd::ReadResult TerminalFrontEnd::readKeys(Keyboard& keyboard, int timeoutMs,
                                                        bool presentOnResize) {
    wtimeout(stdscr, timeoutMs);
    wint_t ch = 0;
    const int r = wget_wch(stdscr, &ch);
    if (r == ERR) return ReadResult::none;
    const TerminalKey key =
        translateTerminalKey(r == KEY_CODE_YES, static_cast<std::uint32_t>(ch), encoder_);
    switch (key.kind) {
        case TerminalKey::Kind::stop:
            run_.end(exit_code::stopKey);
            return ReadResult::ended;
        case TerminalKey::Kind::resize:
            fullRedraw_ = true;
            if (presentOnResize) present();
            return ReadResult::none;
        case TerminalKey::Kind::ignored:
            return ReadResult::none;
        case TerminalKey::Kind::keys:
            break;
    }
    // Keys typed while the size message hides the screen would act blindly.
    if (tooSmall()) return ReadResult::none;
    graphicsUp_ = false;  // a key leaves the picture of the graphics screen
    for (const Key& e : key.events) keyboard.push(e);
    return ReadResult::key;
}

bool TerminalFrontEnd::waitForKey(Keyboard& keyboard, bool poll) {
    if (!started_) return false;
    for (;;) {
        if (signalled()) return false;
        present();
        const ReadResult r = readKeys(keyboard, poll ? 20 : 200, true);
        if (r == ReadResult::ended) return false;
        if (r == ReadResult::key || poll) return !signalled();
    }
}

void TerminalFrontEnd::collectTypedAhead(Keyboard& keyboard) {
    if (!started_) return;
    while (!run_.ended() && !signalled() && readKeys(keyboard, 0, false) != ReadResult::none) {
    }
}

void TerminalFrontEnd::present() {
    if (tooSmall()) {
        showSizeMessage();
        return;
    }
    if (showingSizeMessage_) {
        werase(stdscr);
        showingSizeMessage_ = false;
        fullRedraw_ = true;
    }
    if (presentPicture()) return;
    presentText();
}

void TerminalFrontEnd::showSizeMessage() {
    if (!showingSizeMessage_) {
        werase(stdscr);
        mvwaddnstr(stdscr, 0, 0, "terminal too small (need 80x25)", COLS);
        curs_set(0);
        wrefresh(stdscr);
        showingSizeMessage_ = true;
    }
    fullRedraw_ = true;
}

void TerminalFrontEnd::presentText() {
    const int cx = text_.cursorColumn(), cy = text_.cursorRow();
    const bool shown = text_.cursorShown();
    if (!fullRedraw_ && text_.generation() == presentedGeneration_ && cx == presentedCursorX_ &&
        cy == presentedCursorY_ && shown == presentedCursorShown_) {
        return;
    }
    for (int row = 1; row <= TextScreen::rows; ++row) {
        bool changed = fullRedraw_;
        for (int x = 1; x <= TextScreen::columns && !changed; ++x) {
            changed = !(text_.cell(x, row) == shown_[(row - 1) * TextScreen::columns + (x - 1)]);
        }
        if (changed) drawRow(row);
    }
    curs_set(shown ? 1 : 0);
    wmove(stdscr, cy - 1, cx - 1);
    wrefresh(stdscr);
    fullRedraw_ = false;
    presentedGeneration_ = text_.generation();
    presentedCursorX_ = cx;
    presentedCursorY_ = cy;
    presentedCursorShown_ = shown;
}

namespace {

// True when the graphics screen shows anything but black.
bool graphicsHoldPicture(const Frame& frame) {
    for (std::uint8_t b : frame.rgb) {
        if (b != 0) return true;
    }
    return false;
}

// The graphics screen's picture as opaque RGBA.
Picture opaquePicture(const Frame& graphics) {
    Picture picture;
    picture.width = Frame::width;
    picture.height = Frame::height;
    picture.rgba.reserve(static_cast<std::size_t>(Frame::width) * Frame::height * 4);
    for (std::size_t i = 0; i + 2 < graphics.rgb.size(); i += 3) {
        picture.rgba.insert(picture.rgba.end(),
                            {graphics.rgb[i], graphics.rgb[i + 1], graphics.rgb[i + 2], 255});
    }
    return picture;
}

// The set view's picture identified apart from the graphics screen's.
constexpr std::uint64_t kGraphicsPicture = std::uint64_t{1} << 63;

}  // namespace

TerminalPictures* TerminalFrontEnd::drawer() {
    if (!drawerTried_ && loader_) {
        drawerTried_ = true;
        drawer_ = loader_();
    }
    return drawer_.get();
}

void TerminalFrontEnd::sendRaw(const std::string& bytes) {
    std::fflush(tty_);
    std::fwrite(bytes.data(), 1, bytes.size(), tty_);
    std::fflush(tty_);
}

void TerminalFrontEnd::leavePicture() {
    if (drawer_ && drawer_->protocol() == PictureProtocol::kitty) sendRaw("\x1b_Ga=d\x1b\\");
    pictureOnScreen_ = false;
    clearok(stdscr, TRUE);
    fullRedraw_ = true;
}

// The picture is drawn whole again when the terminal's size changed.
bool TerminalFrontEnd::presentPicture() {
    if (!loader_) return false;
    const bool setView =
        pictures_ != nullptr && pictures_->shown() && !pictures_->picture().empty();
    Frame graphics;
    lookAtGraphics(graphics);
    if (!setView && !graphicsUp_) {
        if (pictureOnScreen_) leavePicture();
        return false;
    }
    TerminalPictures* pictures = drawer();
    if (pictures == nullptr) {
        graphicsUp_ = false;
        return false;  // the terminal shows no picture: the text screen as always
    }
    const std::uint64_t which =
        setView ? pictures_->generation() : kGraphicsPicture | graphicsSeen_;
    if (pictureStands(which)) return true;
    if (setView) {
        drawPicture(*pictures, pictures_->picture(), which);
    } else {
        if (graphics.rgb.empty()) composeGraphics(*graphics_, graphics);
        drawPicture(*pictures, opaquePicture(graphics), which);
    }
    return true;
}

void TerminalFrontEnd::lookAtGraphics(Frame& graphics) {
    if (graphics_ == nullptr || graphics_->generation() == graphicsSeen_) return;
    graphicsSeen_ = graphics_->generation();
    composeGraphics(*graphics_, graphics);
    graphicsUp_ = graphicsHoldPicture(graphics);
}

bool TerminalFrontEnd::pictureStands(std::uint64_t which) const {
    return pictureOnScreen_ && which == pictureShown_ && !fullRedraw_ && LINES == pictureLines_ &&
           COLS == pictureColumns_;
}

void TerminalFrontEnd::drawPicture(TerminalPictures& pictures, const Picture& picture,
                                   std::uint64_t which) {
    // The terminal's cells taken as 8 x 16 pixels, as the PC-98's.
    const PictureRect at = fitPictureOf(picture.width, picture.height, COLS * 8, LINES * 16);
    const int columns = std::max(1, at.width / 8), rows = std::max(1, at.height / 16);
    std::string bytes;
    if (pictures.protocol() == PictureProtocol::kitty) bytes += "\x1b_Ga=d\x1b\\";
    bytes += "\x1b[0m\x1b[2J";
    bytes += pictures.draw(picture.rgba.data(), picture.width, picture.height, at.x / 8 + 1,
                           at.y / 16 + 1, columns, rows);
    curs_set(0);
    sendRaw(bytes);
    pictureOnScreen_ = true;
    pictureShown_ = which;
    pictureLines_ = LINES;
    pictureColumns_ = COLS;
    fullRedraw_ = false;
}

void TerminalFrontEnd::drawRow(int row) {
    for (int x = 1; x <= TextScreen::columns; ++x) {
        const TextCell& c = text_.cell(x, row);
        shown_[(row - 1) * TextScreen::columns + (x - 1)] = c;
        const short pair = colors_ ? static_cast<short>((c.color & 7) + 1) : 0;
        const attr_t attrs = c.reverse ? A_REVERSE : A_NORMAL;
        if (c.half == TextCell::Half::lead && x < TextScreen::columns &&
            text_.cell(x + 1, row).half == TextCell::Half::trail) {
            const TextCell& trail = text_.cell(x + 1, row);
            shown_[(row - 1) * TextScreen::columns + x] = trail;
            const char pairBytes[2] = {static_cast<char>(c.byte), static_cast<char>(trail.byte)};
            std::string utf8;
            decoder_.convert(std::string_view(pairBytes, 2), utf8);
            const auto wc = static_cast<wchar_t>(firstCodePoint(utf8));
            const int width = wcwidth(wc);
            // Each character is placed at its own cell, so a character the
            // terminal draws one column wide still leaves the row in step.
            if (width == 2) {
                putChar(row - 1, x - 1, wc, attrs, pair);
            } else {
                putChar(row - 1, x - 1, width == 1 ? wc : L'?', attrs, pair);
                putChar(row - 1, x, L' ', attrs, pair);
            }
            ++x;
            continue;
        }
        const wchar_t wc = c.half == TextCell::Half::single ? singleByteChar(c.byte) : L' ';
        putChar(row - 1, x - 1, wc, attrs, pair);
    }
}

}  // namespace quillon
