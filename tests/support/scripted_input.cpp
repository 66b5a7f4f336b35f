// Scripted keys for tests: the key-script parser's keystrokes queued as turns of a front end.
#include "support/scripted_input.h"

#include <gtest/gtest.h>

#include "platform/front_ends/key_script.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/run_control.h"
#include "platform/picture/screen_dump.h"
#include "support/screen_rows.h"

namespace quillon::test {

namespace {

// The keystrokes of a script, each its own wait.
std::vector<std::vector<Key>> keystrokesOf(std::string_view script) {
    KeyScript parsed;
    std::string error;
    // A bad script marks the test as failed but does not stop it; the test goes on with no
    // keystrokes.
    if (!parseKeyScript(script, parsed, error)) {
        ADD_FAILURE() << "bad key script \"" << script << "\": " << error;
        return {};
    }
    std::vector<std::vector<Key>> out;
    for (KeyScriptItem& item : parsed.items) {
        // Items of other kinds are dropped. One keystroke may hold several key events, and these
        // stay together in one wait.
        if (item.kind == KeyScriptItem::Kind::keystroke) out.push_back(std::move(item.events));
    }
    return out;
}

}  // namespace

KeyPresses::KeyPresses(const char* script) : waits_(keystrokesOf(script)) {}

KeyPresses::KeyPresses(const std::string& script) : waits_(keystrokesOf(script)) {}

KeyPresses::KeyPresses(std::string_view script) : waits_(keystrokesOf(script)) {}

KeyPresses operator+(const KeyPresses& first, const KeyPresses& then) {
    KeyPresses out = first;
    out.waits_.insert(out.waits_.end(), then.waits_.begin(), then.waits_.end());
    return out;
}

// Joins all the waits into one, keeping the order of the keys. The result has exactly one wait
// even when `keys` has none, which addRunEnd relies on.
KeyPresses together(const KeyPresses& keys) {
    KeyPresses out;
    std::vector<Key> all;
    for (const auto& wait : keys.waits_) all.insert(all.end(), wait.begin(), wait.end());
    out.waits_.push_back(std::move(all));
    return out;
}

void ScriptedInput::add(const KeyPresses& keys) {
    // Each keystroke becomes a turn of its own, so a script of three keys answers three calls of
    // waitForKey.
    for (const auto& wait : keys.waits()) turns_.push_back({wait});
}

void ScriptedInput::addEmptyWait() {
    // A turn without keys still uses up one wait.
    turns_.push_back({});
}

void ScriptedInput::addRunEnd(RunControl& run, int exitCode, const KeyPresses& keys) {
    Turn turn;
    // front() is valid even for empty `keys`, since together() gives one wait in any case.
    turn.keys = together(keys).waits().front();
    // Only the address is kept, so the run must live until this turn is played.
    turn.endRun = &run;
    turn.exitCode = exitCode;
    turns_.push_back(std::move(turn));
}

void ScriptedInput::typeAhead(const KeyPresses& keys) {
    // Wait boundaries are dropped here: these keys belong to no turn and are all handed over at
    // the next collectTypedAhead.
    for (const auto& wait : keys.waits())
        typedAhead_.insert(typedAhead_.end(), wait.begin(), wait.end());
}

bool ScriptedInput::waitForKey(Keyboard& keyboard, bool poll) {
    // The dump is taken before any key is pushed, so it shows the screen as the program left it.
    // Polls and waits beyond the last turn are recorded too, and without a screen an empty dump
    // keeps the numbering in step.
    waits.push_back(screen_ != nullptr ? screenDumpText(*screen_) : std::string());
    if (poll) ++polls_;
    if (turns_.empty()) return false;
    const Turn turn = std::move(turns_.front());
    turns_.pop_front();
    // The run is ended before the turn's keys are pushed; they still reach the keyboard, though
    // the call then returns false.
    if (turn.endRun != nullptr) turn.endRun->end(turn.exitCode);
    for (const Key& e : turn.keys) keyboard.push(e);
    return turn.endRun == nullptr;
}

void ScriptedInput::collectTypedAhead(Keyboard& keyboard) {
    for (const Key& e : typedAhead_) keyboard.push(e);
    // Cleared so that a later call does not push the same keys again.
    typedAhead_.clear();
}

std::string ScriptedInput::rowAtWait(std::size_t i, int y) const {
    // The placeholder lets a failed comparison tell a wait that never came from a row that is
    // blank.
    return i < waits.size() ? dumpRow(waits[i], y) : std::string("<no such wait>");
}

bool ScriptedInput::shownAtSomeWait(int y, std::string_view row) const {
    for (const std::string& dump : waits) {
        // The whole row must match. A `y` outside the dump reads as "", so an empty `row` would
        // match there.
        if (dumpRow(dump, y) == row) return true;
    }
    return false;
}

}  // namespace quillon::test
