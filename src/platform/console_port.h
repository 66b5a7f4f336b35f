// The PC-98 text console and keyboard as the program uses them.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace quillon {

class InputSource;
class RunControl;

// Text output goes to the TextScreen; keys come from the Keyboard, which the
// front end (InputSource) fills when the program waits. Once the run has
// ended, key reads return ESC (27) at once without waiting, so every loop
// reaches its check of RunControl::ended() and unwinds.
class ConsolePort {
  public:
    ConsolePort(RunControl& run, InputSource* input = nullptr) : run_(run), input_(input) {}

    void setInputSource(InputSource* input) { input_ = input; }

    TextScreen& screen() { return screen_; }
    const TextScreen& screen() const { return screen_; }
    Keyboard& keyboard() { return keyboard_; }
    RunControl& run() { return run_; }

    void setScreenMode(int flags) { screen_.setScreenMode(flags); }
    void setWindow(int x1, int y1, int x2, int y2) { screen_.setWindow(x1, y1, x2, y2); }
    void moveCursor(int x, int y) { screen_.moveCursor(x, y); }
    void clearWindow() { screen_.clearWindow(); }
    void write(std::string_view text) { screen_.write(text); }
    void write(char c) { screen_.write(c); }
    void writeInt(long long v) { screen_.writeInt(v); }
    void newLine() { screen_.newLine(); }
    void setLineWrap(bool on) { screen_.setLineWrap(on); }
    void setTextColor(int c) { screen_.setTextColor(c); }
    void setReverse(bool on) { screen_.setReverse(on); }
    void showCursor(bool on) { screen_.showCursor(on); }

    // True when a key waits (typed-ahead keys are collected without
    // presenting); false once the run has ended.
    bool keyWaiting();
    // Waits for a key; one byte. A special key gives 0, then its code.
    std::uint8_t nextKey();
    // No wait: false when no key waits (the screen is presented first). A
    // special key gives 0xFF, then its code.
    bool pollInputByte(std::uint8_t& b);

  private:
    RunControl& run_;
    InputSource* input_;
    TextScreen screen_;
    Keyboard keyboard_;
};

}  // namespace quillon
