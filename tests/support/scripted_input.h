// Scripted keys for tests: key-script keystrokes handed to the real keyboard when the program
// waits.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/input_source.h"
#include "platform/machine/key_code.h"

namespace quillon {
class RunControl;
class TextScreen;
}  // namespace quillon

namespace quillon::test {

// Key presses in the key-script notation, grouped by the wait that hands them over.
class KeyPresses {
  public:
    KeyPresses() = default;
    // The keystrokes of a key script, one per wait (dump markers are left out);
    // a script the parser refuses fails the running test.
    KeyPresses(const char* script);         // NOLINT(google-explicit-constructor)
    KeyPresses(const std::string& script);  // NOLINT(google-explicit-constructor)
    KeyPresses(std::string_view script);    // NOLINT(google-explicit-constructor)

    // The waits of `first`, then those of `then`.
    friend KeyPresses operator+(const KeyPresses& first, const KeyPresses& then);

    // The events handed over at each wait.
    const std::vector<std::vector<Key>>& waits() const { return waits_; }

  private:
    friend KeyPresses together(const KeyPresses& keys);
    std::vector<std::vector<Key>> waits_;
};

// All the keys of `keys` handed over at one wait, as a front end delivers a
// burst read at once; also how a lead byte arrives with a second byte that
// makes no CP932 character (together("<0x82><RET>")).
KeyPresses together(const KeyPresses& keys);

// A front end that plays a script: each wait takes the next scripted turn and
// pushes its keys into the keyboard, and keeps the screen as it stood then.
// With no turn left the wait is false, as when a key script is used up.
class ScriptedInput : public InputSource {
  public:
    // Waits are counted; no screen is kept.
    ScriptedInput() = default;
    // Plays `keys`; no screen is kept.
    explicit ScriptedInput(const KeyPresses& keys) { add(keys); }
    // Waits keep a dump of `screen` (see screenDumpText).
    explicit ScriptedInput(const TextScreen& screen) : screen_(&screen) {}

    // Queues the waits of `keys`.
    void add(const KeyPresses& keys);
    // Queues a wait that passes without a key (a poll's short wait ran out).
    void addEmptyWait();
    // Queues a wait at which the front end puts `keys` into the keyboard and
    // then ends the run itself with `exitCode` (a window closed, STOP).
    void addRunEnd(RunControl& run, int exitCode, const KeyPresses& keys = {});
    // Keys typed ahead: collectTypedAhead moves them into the keyboard.
    void typeAhead(const KeyPresses& keys);

    // Hands over the next turn's keys; false when none is left or the turn ends the run.
    bool waitForKey(Keyboard& keyboard, bool poll) override;
    // Moves the keys typed ahead into the keyboard.
    void collectTypedAhead(Keyboard& keyboard) override;

    // Turns not yet handed over.
    std::size_t keysLeft() const { return turns_.size(); }
    // How many waits were polls.
    int polls() const { return polls_; }

    // The screen dump at each wait ("" for each when no screen is watched).
    std::vector<std::string> waits;
    // Line y of the dump kept at wait i (see dumpRow); "<no such wait>" past the last wait.
    std::string rowAtWait(std::size_t i, int y) const;
    // True when line y of the dump kept at some wait is `row`.
    bool shownAtSomeWait(int y, std::string_view row) const;

  private:
    struct Turn {
        std::vector<Key> keys;
        RunControl* endRun = nullptr;  // the run ended at this wait
        int exitCode = 0;
    };

    const TextScreen* screen_ = nullptr;
    std::deque<Turn> turns_;
    std::vector<Key> typedAhead_;
    int polls_ = 0;
};

}  // namespace quillon::test
