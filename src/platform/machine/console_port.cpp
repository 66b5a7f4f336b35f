// The console's key reads: present on wait, and no key once the run has ended.
#include "platform/machine/console_port.h"

#include "platform/machine/input_source.h"
#include "platform/machine/run_control.h"

namespace quillon {

namespace {
constexpr std::uint8_t kEsc = 27;
}  // namespace

KeyRead ConsolePort::take() {
    const Key key = keyboard_.takeKey();
    if (key.kind != Key::Kind::closeRequest) return key;
    if (closeRule_ == nullptr || closeRule_->closeEndsRun()) {
        run_.end(exit_code::stopKey);
        return std::nullopt;
    }
    closePending_ = true;
    return Key::byte(kEsc);
}

// Present on wait: the front end shows the screen while it waits. No key will
// ever come: the run ends (script used up) and no key is read.
KeyRead ConsolePort::readKey(bool polling) {
    for (;;) {
        if (run_.ended()) return std::nullopt;
        if (closePending_) return Key::byte(kEsc);
        if (keyboard_.hasKey()) return take();
        screen_.flushPending();
        if (input_ == nullptr || !input_->waitForKey(keyboard_, polling)) {
            run_.end(exit_code::scriptUsedUp);
        }
    }
}

KeyRead ConsolePort::waitingKey() {
    if (closePending_ && !run_.ended()) return Key::byte(kEsc);
    if (!keyWaiting()) return std::nullopt;
    return take();
}

bool ConsolePort::takeWaitingTrailByte(std::uint8_t& b) {
    return !run_.ended() && !closePending_ && keyWaiting() && keyboard_.takeTrailByte(b);
}

Answer ConsolePort::answer() {
    const KeyRead key = readKey();
    if (!key) return std::nullopt;
    return key->firstByte();
}

bool ConsolePort::takeCloseRequest() {
    const bool pending = closePending_;
    closePending_ = false;
    return pending;
}

// Keys already typed are collected without presenting. Once the run has
// ended no key waits: reads give ESC without taking a key, so a loop that
// drops waiting keys must find none to end.
bool ConsolePort::keyWaiting() {
    if (run_.ended()) return false;
    if (!keyboard_.hasKey() && input_ != nullptr) input_->collectTypedAhead(keyboard_);
    return keyboard_.hasKey();
}

}  // namespace quillon
