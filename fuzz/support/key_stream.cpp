// The fuzz targets' key stream: bytes into PC-98 keys, delivered one per wait.
#include "support/key_stream.h"

#include <array>

#include "platform/machine/keyboard.h"

namespace quillon::fuzz {

namespace {

// The special keys a front end can give, in a fixed order.
constexpr std::array<std::uint8_t, 31> kSpecialKeys = {
    KeyCode::f1,          KeyCode::f1 + 1,       KeyCode::f1 + 2,      KeyCode::f1 + 3,
    KeyCode::f1 + 4,      KeyCode::f1 + 5,       KeyCode::f1 + 6,      KeyCode::f1 + 7,
    KeyCode::f1 + 8,      KeyCode::f10,          KeyCode::shiftF1,     KeyCode::shiftF1 + 1,
    KeyCode::shiftF1 + 2, KeyCode::shiftF1 + 3,  KeyCode::shiftF1 + 4, KeyCode::shiftF1 + 5,
    KeyCode::shiftF1 + 6, KeyCode::shiftF1 + 7,  KeyCode::shiftF1 + 8, KeyCode::shiftF10,
    KeyCode::up,          KeyCode::down,         KeyCode::left,        KeyCode::right,
    KeyCode::rollUp,      KeyCode::rollDown,     KeyCode::ins,         KeyCode::del,
    KeyCode::homeClr,     KeyCode::shiftHomeClr, KeyCode::help,
};

// The byte that announces a special key.
constexpr std::uint8_t kSpecialPrefix = 0xFF;

}  // namespace

std::vector<Key> keyEventsOf(const std::uint8_t* data, std::size_t size) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == kSpecialPrefix && i + 1 < size) {
            keys.push_back(Key::special(kSpecialKeys[data[++i] % kSpecialKeys.size()]));
        } else if (data[i] != kSpecialPrefix) {
            keys.push_back(Key::byte(data[i]));
        }
    }
    return keys;
}

bool KeyStream::waitForKey(Keyboard& keyboard, bool /*poll*/) {
    if (next_ >= keys_.size()) return false;
    keyboard.push(keys_[next_++]);
    return true;
}

}  // namespace quillon::fuzz
