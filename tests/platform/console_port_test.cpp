// The console's key reads: present on wait, the end of the run, the two prefixes of special keys.
#include "platform/machine/console_port.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/run_control.h"
#include "support/screen_rows.h"
#include "support/scripted_console.h"
#include "support/scripted_input.h"

namespace quillon {

namespace {

using test::ScriptedInput;
using test::together;

using Rig = test::ScriptedConsole;

// The cursor's column in a screen dump (its last line: "column row shown|hidden").
int cursorColumnIn(const std::string& dump) {
    return std::stoi(test::dumpLines(dump).back());
}

TEST(ConsolePort, NextKeyWaitsOnlyWhenNothingIsQueued) {
    Rig r;
    r.input.add(together("a<F3>") + "<RET>");
    EXPECT_EQ(r.port.nextKey(), 'a');
    EXPECT_EQ(r.port.nextKey(), 0);
    EXPECT_EQ(r.port.nextKey(), KeyCode::f1 + 2);
    EXPECT_EQ(r.input.waits.size(), 1u);
    EXPECT_EQ(r.port.nextKey(), 13);
    EXPECT_EQ(r.input.waits.size(), 2u);
    EXPECT_EQ(r.input.polls(), 0);
    EXPECT_FALSE(r.run.ended());
}

TEST(ConsolePort, PollGivesSpecialKeysWith0xFF) {
    Rig r;
    r.input.add(together("<LEFT>z"));
    std::uint8_t b = 0;
    ASSERT_TRUE(r.port.pollInputByte(b));
    EXPECT_EQ(b, 0xFF);
    ASSERT_TRUE(r.port.pollInputByte(b));
    EXPECT_EQ(b, KeyCode::left);
    ASSERT_TRUE(r.port.pollInputByte(b));
    EXPECT_EQ(b, 'z');
    EXPECT_EQ(r.input.polls(), 1);
}

TEST(ConsolePort, PollThatFindsNothingIsFalseAndTheRunGoesOn) {
    Rig r;
    r.input.addEmptyWait();  // the short wait passed without a key
    std::uint8_t b = 7;
    EXPECT_FALSE(r.port.pollInputByte(b));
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
        if (!c.withInput) r.port.setInputSource(nullptr);
        std::uint8_t b = 0;
        if (c.poll) {
            EXPECT_FALSE(r.port.pollInputByte(b));
        } else {
            EXPECT_EQ(r.port.nextKey(), 27);
        }
        EXPECT_TRUE(r.run.ended());
        EXPECT_EQ(r.run.exitCode(), exit_code::scriptUsedUp);
    }
}

TEST(ConsolePort, AfterTheEndEveryReadIsEscWithoutWaiting) {
    Rig r;
    // The front end ends the run itself (STOP) while keys are still queued.
    r.input.addRunEnd(r.run, exit_code::stopKey, "YY");
    EXPECT_EQ(r.port.nextKey(), 27);
    EXPECT_EQ(r.run.exitCode(), exit_code::stopKey);  // not replaced by "used up"
    const std::size_t waits = r.input.waits.size();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.port.nextKey(), 27);
    std::uint8_t b = 0;
    EXPECT_FALSE(r.port.pollInputByte(b));
    // Keys are still queued, but a loop that drops waiting keys must end.
    EXPECT_FALSE(r.port.keyWaiting());
    EXPECT_EQ(r.input.waits.size(), waits);
}

TEST(ConsolePort, KeyWaitingCollectsTypedAheadKeysWithoutPresenting) {
    Rig r;
    EXPECT_FALSE(r.port.keyWaiting());
    r.input.typeAhead("<DOWN>");
    EXPECT_TRUE(r.port.keyWaiting());
    EXPECT_EQ(r.input.waits.size(), 0u);
    EXPECT_EQ(r.port.nextKey(), 0);
    EXPECT_TRUE(r.port.keyWaiting());  // the code of the key is still to come
    EXPECT_EQ(r.port.nextKey(), KeyCode::down);
    EXPECT_EQ(r.input.waits.size(), 0u);
}

TEST(ConsolePort, ALoneLeadByteIsShownBeforeTheScreenIsPresented) {
    Rig r;
    r.input.add("k");
    r.port.write(std::string("ab\x82"));
    r.port.nextKey();
    ASSERT_EQ(r.input.waits.size(), 1u);
    EXPECT_EQ(cursorColumnIn(r.input.waits[0]), 4);
}

}  // namespace
}  // namespace quillon
