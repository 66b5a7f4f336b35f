// The one mode engine: a key table, one key or keys until an exit key, what is drawn on entering
// and leaving.
#pragma once

#include <cstdint>
#include <span>

#include "platform/machine/console_port.h"
#include "platform/machine/key_code.h"
#include "ui/key_binding.h"

namespace quillon {

// How many keys a mode takes. A one-key mode takes exactly one key: a key of
// its table runs its command, any other key (ESC included) runs nothing. A
// mode until exit takes keys, running those of its table, until one of its
// exit keys.
enum class ModeLength : std::uint8_t { oneKey, untilExit };

// The exit key of most modes.
inline constexpr Key kEscapeOnly[] = {Key::byte(ControlKey::escape)};

// A mode over a context that reads whole keys (KeyRead readKey()) and knows
// when the run has ended (bool ended()).
template <class Context>
struct KeyMode {
    std::span<const KeyBinding<Context>> keys;
    ModeLength length = ModeLength::oneKey;
    void (*enter)(Context& context) = nullptr;  // draws the mode's bar and prompt
    void (*leave)(Context& context) = nullptr;  // draws what stands after the mode
    std::span<const Key> exits = kEscapeOnly;   // the keys that end a mode until exit
    // What a key outside the table does (typed text); none: nothing.
    void (*other)(Context& context, const Key& key) = nullptr;
    // What is done before each key is read (what waits beside the keys);
    // false ends the mode at once, as the run's end does. None: nothing.
    bool (*beforeKey)(Context& context) = nullptr;
};

// True when key is one of the exit keys.
inline bool isExitKey(std::span<const Key> exits, const Key& key) {
    for (const Key& k : exits) {
        if (k == key) return true;
    }
    return false;
}

// Runs the mode and returns the key that ended it: the one key of a one-key
// mode, the exit key of a mode until exit. When the run ends inside it, it
// returns none at once without leaving (the last screen stays as it was
// during the wait); so it does when the step before a key ends it.
template <class Context>
KeyRead runKeyMode(Context& context, const KeyMode<Context>& mode) {
    if (mode.enter != nullptr) mode.enter(context);
    KeyRead key;
    for (;;) {
        if (mode.beforeKey != nullptr && !mode.beforeKey(context)) return std::nullopt;
        key = context.readKey();
        if (!key) return std::nullopt;
        if (mode.length == ModeLength::untilExit && isExitKey(mode.exits, *key)) break;
        if (const KeyBinding<Context>* b = findBinding(mode.keys, *key)) {
            b->command(context, b->arg);
        } else if (mode.other != nullptr) {
            mode.other(context, *key);
        }
        if (context.ended()) return std::nullopt;
        if (mode.length == ModeLength::oneKey) break;
    }
    if (mode.leave != nullptr) mode.leave(context);
    return key;
}

}  // namespace quillon
