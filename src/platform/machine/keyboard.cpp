// The PC-98 keyboard buffer: key events queued by the front end, read out as whole keys.
#include "platform/machine/keyboard.h"

#include "platform/charset/cp932.h"

namespace quillon {

void Keyboard::push(KeyEvent e) {
    if (e.isPointer() && !pointerWanted_) return;
    if (e.closeRequest && !queue_.empty() && queue_.back().closeRequest) return;
    queue_.push_back(e);
}

// The bytes of a character arrive together, so the trail byte is already
// queued when its lead byte is taken.
Key Keyboard::takeKey() {
    const KeyEvent e = queue_.front();
    queue_.pop_front();
    if (e.closeRequest) return Key::close();
    if (e.isPointer()) return Key::mouse(e.pointer, e.x, e.y);
    if (e.special) return Key::special(e.code);
    std::uint8_t trail = 0;
    if (cp932::isLeadByte(e.code) && takeTrailByte(trail)) return Key::character(e.code, trail);
    return Key::byte(e.code);
}

bool Keyboard::takeTrailByte(std::uint8_t& b) {
    if (queue_.empty()) return false;
    const KeyEvent& next = queue_.front();
    if (next.special || next.closeRequest || next.isPointer() || !cp932::isTrailByte(next.code)) {
        return false;
    }
    b = next.code;
    queue_.pop_front();
    return true;
}

void Keyboard::setPointerWanted(bool wanted) {
    pointerWanted_ = wanted;
    if (wanted) return;
    std::erase_if(queue_, [](const KeyEvent& e) { return e.isPointer(); });
}

}  // namespace quillon
