// The PC-98 keyboard buffer: keys queued by the front end, read out as whole keys.
#include "platform/machine/keyboard.h"

#include "platform/charset/cp932.h"

namespace quillon {

void Keyboard::push(Key key) {
    if (key.kind == Key::Kind::pointer && !pointerWanted_) return;
    if (key.kind == Key::Kind::closeRequest && closeQueued()) return;
    queue_.push_back(key);
}

// The bytes of a character arrive together, so the trail byte is already
// queued when its lead byte is taken.
Key Keyboard::takeKey() {
    const Key key = queue_.front();
    queue_.pop_front();
    std::uint8_t trail = 0;
    if (key.kind == Key::Kind::byte && cp932::isLeadByte(key.code) && takeTrailByte(trail)) {
        return Key::character(key.code, trail);
    }
    return key;
}

bool Keyboard::takeTrailByte(std::uint8_t& b) {
    if (queue_.empty()) return false;
    const Key& next = queue_.front();
    if (next.kind != Key::Kind::byte || !cp932::isTrailByte(next.code)) return false;
    b = next.code;
    queue_.pop_front();
    return true;
}

void Keyboard::setPointerWanted(bool wanted) {
    pointerWanted_ = wanted;
    if (wanted) return;
    std::erase_if(queue_, [](const Key& key) { return key.kind == Key::Kind::pointer; });
}

}  // namespace quillon
