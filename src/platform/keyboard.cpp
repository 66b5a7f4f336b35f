// The PC-98 keyboard buffer: key events read out byte by byte.
#include "platform/keyboard.h"

namespace quillon {

// A special key is read as the prefix now and its code on the next call.
std::uint8_t Keyboard::takeByte(std::uint8_t prefix) {
    if (pendingCode_) {
        pendingCode_ = false;
        return pending_;
    }
    const KeyEvent e = queue_.front();
    queue_.pop_front();
    if (!e.special) return e.code;
    pendingCode_ = true;
    pending_ = e.code;
    return prefix;
}

// Forgets every key, also the code of a special key half read.
void Keyboard::clear() {
    queue_.clear();
    pendingCode_ = false;
    pending_ = 0;
}

}  // namespace quillon
