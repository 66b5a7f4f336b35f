// The console's key reads: present on wait, the end of the run, the two prefixes of special keys.
#include "platform/machine/console_port.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/machine/input_source.h"
#include "platform/machine/run_control.h"

namespace quillon {

namespace {

// A front end that plays a list of turns: each wait takes the next turn,
// which puts its keys into the keyboard; a turn may also end the run or say
// that no key will ever come.
class ScriptedInput : public InputSource {
  public:
    struct Turn {
        std::vector<KeyEvent> keys;
        bool more = true;     // what waitForKey returns
        int endRunWith = -1;  // ends the run first (a window closed, STOP)
    };

    ScriptedInput(RunControl& run, const ConsolePort* console) : run_(run), console_(console) {}

    bool waitForKey(Keyboard& kb, bool poll) override {
        ++waits;
        polls += poll ? 1 : 0;
        if (console_ != nullptr) presentedCursor.push_back(console_->screen().cursorColumn());
        if (turns.empty()) return false;
        const Turn t = turns.front();
        turns.pop_front();
        if (t.endRunWith >= 0) run_.end(t.endRunWith);
        for (const KeyEvent& k : t.keys) kb.push(k);
        return t.more;
    }

    void collectTypedAhead(Keyboard& kb) override {
        ++collects;
        for (const KeyEvent& k : typedAhead) kb.push(k);
        typedAhead.clear();
    }

    std::deque<Turn> turns;
    std::vector<KeyEvent> typedAhead;
    std::vector<int> presentedCursor;
    int waits = 0;
    int polls = 0;
    int collects = 0;

  private:
    RunControl& run_;
    const ConsolePort* console_;
};

struct Rig {
    RunControl run;
    ConsolePort console{run};
    ScriptedInput input{run, &console};
    Rig() { console.setInputSource(&input); }
};

TEST(ConsolePort, NextKeyWaitsOnlyWhenNothingIsQueued) {
    Rig r;
    r.input.turns.push_back({{KeyEvent::byte('a'), KeyEvent::key(KeyCode::f1 + 2)}});
    r.input.turns.push_back({{KeyEvent::byte(13)}});
    EXPECT_EQ(r.console.nextKey(), 'a');
    EXPECT_EQ(r.console.nextKey(), 0);
    EXPECT_EQ(r.console.nextKey(), KeyCode::f1 + 2);
    EXPECT_EQ(r.input.waits, 1);
    EXPECT_EQ(r.console.nextKey(), 13);
    EXPECT_EQ(r.input.waits, 2);
    EXPECT_EQ(r.input.polls, 0);
    EXPECT_FALSE(r.run.ended());
}

TEST(ConsolePort, PollGivesSpecialKeysWith0xFF) {
    Rig r;
    r.input.turns.push_back({{KeyEvent::key(KeyCode::left), KeyEvent::byte('z')}});
    std::uint8_t b = 0;
    ASSERT_TRUE(r.console.pollInputByte(b));
    EXPECT_EQ(b, 0xFF);
    ASSERT_TRUE(r.console.pollInputByte(b));
    EXPECT_EQ(b, KeyCode::left);
    ASSERT_TRUE(r.console.pollInputByte(b));
    EXPECT_EQ(b, 'z');
    EXPECT_EQ(r.input.polls, 1);
}

TEST(ConsolePort, PollThatFindsNothingIsFalseAndTheRunGoesOn) {
    Rig r;
    r.input.turns.push_back({{}, true});  // the short wait passed without a key
    std::uint8_t b = 7;
    EXPECT_FALSE(r.console.pollInputByte(b));
    EXPECT_EQ(b, 7);
    EXPECT_FALSE(r.run.ended());
}

TEST(ConsolePort, NoMoreKeysEndsTheRunWithScriptUsedUp) {
    struct Case {
        const char* name;
        bool withInput;
        bool poll;
    };
    const Case cases[] = {
        {"script used up, nextKey", true, false},
        {"script used up, poll", true, true},
        {"no front end, nextKey", false, false},
        {"no front end, poll", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        if (!c.withInput) r.console.setInputSource(nullptr);
        std::uint8_t b = 0;
        if (c.poll) {
            EXPECT_FALSE(r.console.pollInputByte(b));
        } else {
            EXPECT_EQ(r.console.nextKey(), 27);
        }
        EXPECT_TRUE(r.run.ended());
        EXPECT_EQ(r.run.exitCode(), exit_code::scriptUsedUp);
    }
}

TEST(ConsolePort, AfterTheEndEveryReadIsEscWithoutWaiting) {
    Rig r;
    // The front end ends the run itself (STOP) while keys are still queued.
    r.input.turns.push_back(
        {{KeyEvent::byte('Y'), KeyEvent::byte('Y')}, false, exit_code::stopKey});
    EXPECT_EQ(r.console.nextKey(), 27);
    EXPECT_EQ(r.run.exitCode(), exit_code::stopKey);  // not replaced by "used up"
    const int waits = r.input.waits;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.console.nextKey(), 27);
    std::uint8_t b = 0;
    EXPECT_FALSE(r.console.pollInputByte(b));
    // Keys are still queued, but a loop that drops waiting keys must end.
    EXPECT_FALSE(r.console.keyWaiting());
    EXPECT_EQ(r.input.waits, waits);
}

TEST(ConsolePort, KeyWaitingCollectsTypedAheadKeysWithoutPresenting) {
    Rig r;
    EXPECT_FALSE(r.console.keyWaiting());
    r.input.typedAhead = {KeyEvent::key(KeyCode::down)};
    EXPECT_TRUE(r.console.keyWaiting());
    EXPECT_EQ(r.input.waits, 0);
    EXPECT_EQ(r.console.nextKey(), 0);
    EXPECT_TRUE(r.console.keyWaiting());  // the code of the key is still to come
    EXPECT_EQ(r.console.nextKey(), KeyCode::down);
    EXPECT_EQ(r.input.waits, 0);
}

TEST(ConsolePort, ALoneLeadByteIsShownBeforeTheScreenIsPresented) {
    Rig r;
    r.input.turns.push_back({{KeyEvent::byte('k')}});
    r.console.write(std::string("ab\x82"));
    r.console.nextKey();
    ASSERT_EQ(r.input.presentedCursor.size(), 1u);
    EXPECT_EQ(r.input.presentedCursor[0], 4);
}

}  // namespace
}  // namespace quillon
