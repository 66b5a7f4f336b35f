// The PC-98 keyboard buffer: keys queued by the front end, read out as whole keys.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/machine/key_code.h"

namespace quillon {

// A queue of keys. A typed double-byte character is queued as two byte keys
// together. Reading takes whole keys (takeKey: a special key, a byte, or a
// lead byte with the trail byte queued behind it as one character).
class Keyboard {
  public:
    // Queues a key; a close request right behind another one not yet
    // read is the same request (a window sends its close twice) and is dropped.
    void push(Key e);
    void pushByte(std::uint8_t b) { push(Key::byte(b)); }
    void pushSpecial(std::uint8_t code) { push(Key::special(code)); }
    void pushClose() { push(Key::close()); }

    // Mouse actions are queued only while a reader wants them (the set
    // view); at other times they are dropped, and ending the wish drops
    // those not yet read.
    void setPointerWanted(bool wanted);
    bool pointerWanted() const { return pointerWanted_; }

    // True when the last key queued is a close request not yet read.
    bool closeQueued() const {
        return !queue_.empty() && queue_.back().kind == Key::Kind::closeRequest;
    }

    // True when a key can be read without waiting.
    bool hasKey() const { return !queue_.empty(); }

    // Takes the next whole key: a CP932 lead byte with a trail byte queued
    // behind it is a character. Precondition: hasKey().
    Key takeKey();

    // Takes the next byte key when it is a CP932 trail byte (the second
    // half of a character whose first byte was taken alone); false otherwise.
    bool takeTrailByte(std::uint8_t& b);

    // Forgets every key.
    void clear() { queue_.clear(); }

  private:
    std::deque<Key> queue_;
    bool pointerWanted_ = false;
};

}  // namespace quillon
