// The one mode engine on a context of its own: which key runs what, which key ends a mode, and
// what the end of the run and the step before a key skip.
#include "ui/key_mode.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quillon::test {
namespace {

// A context that hands out the given keys and writes down what the mode did.
struct Recorder {
    std::vector<Key> keys;
    std::size_t next = 0;
    bool runEnded = false;
    int goOn = 0;  // how many times the step before a key lets the mode go on
    std::string log;

    KeyRead readKey() {
        if (runEnded || next == keys.size()) {
            runEnded = true;
            return std::nullopt;
        }
        return keys[next++];
    }
    bool ended() const { return runEnded; }
};

// Command `arg`; command 9 ends the run.
void command(Recorder& r, int arg) {
    r.log += "c" + std::to_string(arg) + " ";
    if (arg == 9) r.runEnded = true;
}

constexpr KeyBinding<Recorder> kTable[] = {
    {plain('a'), command, 1},
    {fn(1), command, 2},
    {plain(ControlKey::returnKey), command, 4},
    {plain('x'), command, 9},
};
constexpr Key kReturnOrEscape[] = {plain(ControlKey::returnKey), plain(ControlKey::escape)};

TEST(KeyMode, KeysCommandsExitsAndTheEndOfTheRun) {
    const Key a = plain('a'), b = plain('b'), x = plain('x'), f1 = fn(1), f2 = fn(2);
    const Key esc = plain(ControlKey::escape), ret = plain(ControlKey::returnKey);
    struct Case {
        const char* name;
        ModeLength length;
        bool returnExits;  // RETURN and ESC end it, not ESC alone
        bool typed;        // keys outside the table go to `other`
        std::vector<Key> keys;
        std::string log;
        std::optional<Key> result;
        std::size_t keysLeft;
        int goOn = -1;  // times the step before a key says go on; -1: no step
    };
    const ModeLength one = ModeLength::oneKey, until = ModeLength::untilExit;
    // clang-format off
    const Case cases[] = {
        {"one key runs its command", one, false, false, {a, b}, "in c1 out ", a, 1},
        {"one key: ESC runs nothing", one, false, false, {esc, a}, "in out ", esc, 1},
        {"one key: an unbound key is typed", one, false, true, {b}, "in o out ", b, 0},
        {"one key: an unbound special key", one, false, false, {f2, a}, "in out ", f2, 1},
        {"until ESC", until, false, true, {a, b, f1, ret, esc, a}, "in c1 o c2 c4 out ", esc, 1},
        {"until ESC: unbound keys ignored", until, false, false, {b, f2, esc}, "in out ", esc, 0},
        {"an exit key is not looked up", until, true, true, {a, b, ret, a}, "in c1 o out ", ret, 1},
        {"ESC among the exit keys", until, true, false, {esc}, "in out ", esc, 0},
        {"a command ends the run: no leaving", until, false, false, {a, x, a}, "in c1 c9 ", {}, 1},
        {"one key ends the run", one, false, false, {x, a}, "in c9 ", {}, 1},
        {"the run ends while the mode waits", until, false, true, {a, b}, "in c1 o ", {}, 0},
        {"a step before every key", until, false, false, {a, b, esc}, "in s c1 s s out ", esc, 0, 3},
        {"the step ends the mode: no leaving", until, false, false, {a, a}, "in s c1 s ", {}, 1, 1},
        {"the step ends it before its key", one, false, false, {a}, "in s ", {}, 1, 0},
        {"the step of a one-key mode", one, false, false, {a, a}, "in s c1 out ", a, 1, 1},
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        KeyMode<Recorder> mode{kTable, k.length, [](Recorder& r) { r.log += "in "; },
                               [](Recorder& r) { r.log += "out "; }};
        if (k.returnExits) mode.exits = kReturnOrEscape;
        if (k.typed) mode.other = [](Recorder& r, const Key&) { r.log += "o "; };
        if (k.goOn >= 0) {
            mode.beforeKey = [](Recorder& r) {
                r.log += "s ";
                return r.goOn-- > 0;
            };
        }
        Recorder r;
        r.keys = k.keys;
        r.goOn = k.goOn;
        const KeyRead result = runKeyMode(r, mode);
        EXPECT_EQ(r.log, k.log);
        EXPECT_EQ(result, k.result);
        EXPECT_EQ(r.keys.size() - r.next, k.keysLeft);
    }
}

}  // namespace
}  // namespace quillon::test
