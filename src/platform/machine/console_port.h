// The PC-98 text console and keyboard as the program uses them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/catalog/catalog.h"
#include "platform/machine/answer.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/run_control.h"
#include "platform/machine/text_screen.h"

namespace quillon {

class InputSource;

// What a close request of the window does: asked when one is read. The
// editor installs one while it runs; without one, a close ends the run at
// once (exit code 130, as the STOP key).
class CloseRule {
  public:
    virtual ~CloseRule() = default;
    // True when the close ends the run at once (nothing to lose, or the
    // questions of the quit command are up); false when it goes the way of
    // the quit command.
    virtual bool closeEndsRun() const = 0;
};

// A whole key read, or none once the run has ended: a caller cannot use the
// key without first asking whether there is one.
using KeyRead = std::optional<Key>;

// Text output goes to the TextScreen; keys come from the Keyboard, which the
// front end (InputSource) fills when the program waits. Once the run has
// ended, key reads give no key at once without waiting and the text output
// is dropped: the code that met the end runs out without a check of its own
// (a question has no answer, a typing is not taken, what it draws is not
// shown), and every loop that reads keys stops on a read that gives none.
class ConsolePort {
  public:
    ConsolePort(RunControl& run, InputSource* input = nullptr) : run_(run), input_(input) {}

    void setInputSource(InputSource* input) { input_ = input; }

    TextScreen& screen() { return screen_; }
    const TextScreen& screen() const { return screen_; }
    Keyboard& keyboard() { return keyboard_; }
    RunControl& run() { return run_; }
    // The run's texts: Japanese (the program's own) unless a catalog of
    // another language is loaded into it at start.
    Catalog& catalog() { return catalog_; }
    const Catalog& texts() const { return catalog_; }

    // The text output. Once the run has ended the console shows nothing
    // more: the screen keeps what stood while the program waited, whatever
    // the code that met the end goes on to draw.
    void setScreenMode(int flags) {
        if (shows()) screen_.setScreenMode(flags);
    }
    void setWindow(int x1, int y1, int x2, int y2) {
        if (shows()) screen_.setWindow(x1, y1, x2, y2);
    }
    // The window over the whole screen, as at start.
    void setWholeScreenWindow() { setWindow(1, 1, TextScreen::columns, TextScreen::rows); }
    void moveCursor(int x, int y) {
        if (shows()) screen_.moveCursor(x, y);
    }
    void clearWindow() {
        if (shows()) screen_.clearWindow();
    }
    void write(std::string_view text) {
        if (shows()) screen_.write(text);
    }
    void write(char c) {
        if (shows()) screen_.write(c);
    }
    void writeInt(long long v) {
        if (shows()) screen_.writeInt(v);
    }
    void newLine() {
        if (shows()) screen_.newLine();
    }
    void setLineWrap(bool on) {
        if (shows()) screen_.setLineWrap(on);
    }
    void setTextColor(int c) {
        if (shows()) screen_.setTextColor(c);
    }
    void setReverse(bool on) {
        if (shows()) screen_.setReverse(on);
    }
    void showCursor(bool on) {
        if (shows()) screen_.showCursor(on);
    }

    // The key reads. Each takes a whole key (a special key, a
    // byte, or both bytes of a double-byte character). A close request the
    // close rule lets through is read as ESC and stays pending: every read
    // then gives ESC at once, so that every mode is left as ESC leaves it,
    // until the editor takes the request (takeCloseRequest).
    //
    // Waits for a whole key; none once the run has ended. `polling` asks the
    // front end for short waits (the line editor's way of reading).
    KeyRead readKey(bool polling = false);
    // A whole key already typed, without waiting; none when no key waits.
    KeyRead waitingKey();
    // The trail byte of a character whose first byte was read as a key of
    // its own, taken only if it is already there.
    bool takeWaitingTrailByte(std::uint8_t& b);
    // The PC-98 one-byte read of a message that waits: one whole key is
    // consumed and its first byte given (0 for a special key, the first byte
    // of a character); none once the run has ended.
    Answer answer();
    // True once, when a close request is pending; the request is then gone.
    bool takeCloseRequest();
    // The rule for close requests; none restores the default (end at once).
    void setCloseRule(const CloseRule* rule) { closeRule_ = rule; }

    // True when a key waits (typed-ahead keys are collected without
    // presenting); false once the run has ended.
    bool keyWaiting();

  private:
    // True while the run goes on: the text output reaches the screen.
    bool shows() const { return !run_.ended(); }
    // A key taken from the keyboard, a close request handled by the rule.
    KeyRead take();

    RunControl& run_;
    InputSource* input_;
    const CloseRule* closeRule_ = nullptr;
    bool closePending_ = false;
    TextScreen screen_;
    Keyboard keyboard_;
    Catalog catalog_;
};

}  // namespace quillon
