// What a front end offers the emulated keyboard: keys, delivered when the program waits.
#pragma once

namespace quillon {

class Keyboard;

// Implemented by each front end. The console calls it only when the program
// waits for a key and none is queued ("present on wait").
class InputSource {
  public:
    virtual ~InputSource() = default;

    // Shows the current screen, then puts at least one key into the keyboard.
    // `poll` is true for a polling read (ConsolePort::readKey(true): the
    // caller asks again and again, so a short wait is fine). A close request of the window is a
    // key of its own (Key::close). Returns false when no key will ever come (key script used
    // up, STOP); the front end then has ended the run through RunControl, or the console ends it
    // with exit code 3.
    virtual bool waitForKey(Keyboard& keyboard, bool poll) = 0;

    // Moves keys already typed ahead into the keyboard without waiting and
    // without presenting (for keyWaiting). A key script delivers none here.
    virtual void collectTypedAhead(Keyboard& /*keyboard*/) {}
};

}  // namespace quillon
