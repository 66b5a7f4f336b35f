// The PC-98 keyboard buffer: key events queued by the front end, read out as whole keys.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/machine/key_code.h"

namespace quillon {

// A queue of key events. A typed double-byte character is queued as two
// byte events together. Reading takes whole keys (takeKey: a special key, a
// byte, or a lead byte with the trail byte queued behind it).
class Keyboard {
  public:
    // Queues an event; a close request right behind another one not yet
    // read is the same request (a window sends its close twice) and is dropped.
    void push(KeyEvent e);
    void pushByte(std::uint8_t b) { push(KeyEvent::byte(b)); }
    void pushSpecial(std::uint8_t code) { push(KeyEvent::key(code)); }
    void pushClose() { push(KeyEvent::close()); }

    // Mouse actions are queued only while a reader wants them (the set
    // view); at other times they are dropped, and ending the wish drops
    // those not yet read.
    void setPointerWanted(bool wanted);
    bool pointerWanted() const { return pointerWanted_; }

    // True when the last event queued is a close request not yet read.
    bool closeQueued() const { return !queue_.empty() && queue_.back().closeRequest; }

    // True when a key can be read without waiting.
    bool hasKey() const { return !queue_.empty(); }

    // Takes the next whole key: a CP932 lead byte with a trail byte queued
    // behind it is a character. Precondition: hasKey().
    Key takeKey();

    // Takes the next byte event when it is a CP932 trail byte (the second
    // half of a character whose first byte was taken alone); false otherwise.
    bool takeTrailByte(std::uint8_t& b);

    // Forgets every key.
    void clear() { queue_.clear(); }

  private:
    std::deque<KeyEvent> queue_;
    bool pointerWanted_ = false;
};

}  // namespace quillon
