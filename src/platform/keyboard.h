// The PC-98 keyboard buffer: key events turned into the bytes the program reads.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/key_code.h"

namespace quillon {

// A queue of key events. Reading is split into bytes: a special key gives a
// prefix byte (0 for nextKey, 0xFF for pollInputByte) and then its code.
// A typed double-byte character is queued as two byte events together.
class Keyboard {
public:
    void push(KeyEvent e) { queue_.push_back(e); }
    void pushByte(std::uint8_t b) { push(KeyEvent::byte(b)); }
    void pushSpecial(std::uint8_t code) { push(KeyEvent::key(code)); }

    // True when a byte can be read without waiting.
    bool hasByte() const { return pendingCode_ || !queue_.empty(); }

    // Takes the next byte: a special key gives `prefix`, and its code on the
    // following call. Precondition: hasByte().
    std::uint8_t takeByte(std::uint8_t prefix);

    void clear();

private:
    std::deque<KeyEvent> queue_;
    bool pendingCode_ = false;
    std::uint8_t pending_ = 0;
};

}  // namespace quillon
