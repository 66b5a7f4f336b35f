// Fuzz bytes as key presses for a whole run of the program, one key handed over per wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/machine/input_source.h"
#include "platform/machine/key_code.h"

namespace quillon::fuzz {

// Turns bytes into keys: 0xFF and the next byte is a special key (the
// byte picks one of the PC-98 keys the front ends give: F1-F10, SHIFT+F1-F10,
// the cursor and editing keys, HOME/CLR, SHIFT+HOME/CLR, HELP); every other
// byte is typed as it stands (so CP932 pairs arrive as two bytes).
std::vector<Key> keyEventsOf(const std::uint8_t* data, std::size_t size);

// Hands over one key per wait, as the headless front end does; none left
// ends the run like a used-up key script.
class KeyStream : public InputSource {
  public:
    explicit KeyStream(std::vector<Key> keys) : keys_(std::move(keys)) {}
    bool waitForKey(Keyboard& keyboard, bool poll) override;

  private:
    std::vector<Key> keys_;
    std::size_t next_ = 0;
};

}  // namespace quillon::fuzz
