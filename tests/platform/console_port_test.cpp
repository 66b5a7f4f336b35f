// The console's key reads: present on wait, short waits, typed-ahead keys, the end of the run
// (no key, no answer, no more output).
#include "platform/machine/console_port.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine/run_control.h"
#include "platform/picture/screen_dump.h"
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

TEST(ConsolePort, ReadKeyWaitsOnlyWhenNothingIsQueued) {
    Rig r;
    r.input.add(together("a<F3>") + "<RET>");
    EXPECT_EQ(r.port.readKey(), KeyRead(Key::byte('a')));
    EXPECT_EQ(r.port.readKey(), KeyRead(Key::special(KeyCode::f1 + 2)));
    EXPECT_EQ(r.input.waits.size(), 1u);
    EXPECT_EQ(r.port.readKey(), KeyRead(Key::byte(13)));
    EXPECT_EQ(r.input.waits.size(), 2u);
    EXPECT_EQ(r.input.polls(), 0);
    EXPECT_FALSE(r.run.ended());
}

// A polling read asks the front end for short waits; one that passes
// without a key is asked again, and the run goes on.
TEST(ConsolePort, APollingReadWaitsShortUntilAKeyComes) {
    Rig r;
    r.input.add(together("<LEFT>z"));
    EXPECT_EQ(r.port.readKey(true), KeyRead(Key::special(KeyCode::left)));
    EXPECT_EQ(r.port.readKey(true), KeyRead(Key::byte('z')));
    EXPECT_EQ(r.input.polls(), 1);

    r.input.addEmptyWait();  // the short wait passed without a key
    r.input.add("x");
    EXPECT_EQ(r.port.readKey(true), KeyRead(Key::byte('x')));
    EXPECT_EQ(r.input.polls(), 3);
    EXPECT_FALSE(r.run.ended());
}

TEST(ConsolePort, NoMoreKeysEndsTheRunWithScriptUsedUp) {
    struct Case {
        const char* name;
        bool withInput;
        bool poll;
    };
    const Case cases[] = {
        {"script used up, wait", true, false},
        {"script used up, poll", true, true},
        {"no front end, wait", false, false},
        {"no front end, poll", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        if (!c.withInput) r.port.setInputSource(nullptr);
        EXPECT_EQ(r.port.readKey(c.poll), std::nullopt);
        EXPECT_TRUE(r.run.ended());
        EXPECT_EQ(r.run.exitCode(), exit_code::scriptUsedUp);
    }
}

TEST(ConsolePort, AfterTheEndNoReadGivesAKeyOrWaits) {
    Rig r;
    // The front end ends the run itself (STOP) while keys are still queued.
    r.input.addRunEnd(r.run, exit_code::stopKey, "YY");
    EXPECT_EQ(r.port.readKey(), std::nullopt);
    EXPECT_EQ(r.run.exitCode(), exit_code::stopKey);  // not replaced by "used up"
    const std::size_t waits = r.input.waits.size();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.port.readKey(), std::nullopt);
    EXPECT_EQ(r.port.readKey(true), std::nullopt);
    EXPECT_EQ(r.port.waitingKey(), std::nullopt);
    EXPECT_EQ(r.port.answer(), std::nullopt);
    // Keys are still queued, but a loop that drops waiting keys must end.
    EXPECT_FALSE(r.port.keyWaiting());
    EXPECT_EQ(r.input.waits.size(), waits);
}

// What the code that met the end goes on to draw is not shown: the screen
// keeps what stood during the last wait, cursor, window and modes included.
TEST(ConsolePort, AfterTheEndTheScreenKeepsWhatStoodDuringTheWait) {
    Rig r;
    r.port.setWindow(1, 24, 80, 24);
    r.port.write("Y/N?");
    r.port.setReverse(true);
    r.input.addRunEnd(r.run, exit_code::stopKey, "");
    EXPECT_EQ(r.port.answer(), std::nullopt);
    const std::string before = screenDumpText(r.port.screen());
    r.port.clearWindow();
    r.port.write("drawn after the end");
    r.port.write('x');
    r.port.writeInt(42);
    r.port.newLine();
    r.port.setWholeScreenWindow();
    r.port.moveCursor(3, 3);
    r.port.setLineWrap(false);
    r.port.setTextColor(2);
    r.port.setReverse(false);
    r.port.showCursor(false);
    r.port.setScreenMode(0);
    EXPECT_EQ(screenDumpText(r.port.screen()), before);
}

TEST(ConsolePort, KeyWaitingCollectsTypedAheadKeysWithoutPresenting) {
    Rig r;
    EXPECT_FALSE(r.port.keyWaiting());
    r.input.typeAhead("<DOWN>");
    EXPECT_TRUE(r.port.keyWaiting());
    EXPECT_EQ(r.input.waits.size(), 0u);
    EXPECT_EQ(r.port.waitingKey(), KeyRead(Key::special(KeyCode::down)));
    EXPECT_FALSE(r.port.keyWaiting());
    EXPECT_EQ(r.port.waitingKey(), std::nullopt);
    EXPECT_EQ(r.input.waits.size(), 0u);
}

// The one-byte read takes one whole key and gives its first byte, so that no
// code of a special key and no second byte of a character is left to answer
// the next question; a click at a question is no answer at all.
TEST(ConsolePort, AnAnswerIsTheFirstByteOfOneWholeKey) {
    struct Case {
        const char* what;
        const char* keys;  // one keystroke a wait
        std::vector<Answer> answers;
    };
    const Case cases[] = {
        {"bytes", "yN", {'y', 'N'}},
        {"a special key", "<F1><HELP>y", {0, 0, 'y'}},
        {"a character: its lead byte", "\xE3\x81\x82n", {0x82, 'n'}},
        {"a click", "<CLICK 3,4>y", {'y'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig r;
        r.input.add(c.keys);
        std::vector<Answer> answers;
        for (Answer a = r.port.answer(); a; a = r.port.answer()) answers.push_back(a);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(r.run.exitCode(), exit_code::scriptUsedUp);
    }
}

// A close request is read as ESC when the close rule keeps the run, every
// read giving ESC until the request is taken; without a rule it ends the run
// as the STOP key does and the question has no answer.
TEST(ConsolePort, ACloseRequestAnswersEscOrEndsTheRun) {
    struct KeepRun : CloseRule {
        bool closeEndsRun() const override { return false; }
    } keep;
    Rig kept;
    kept.port.setCloseRule(&keep);
    kept.input.add("<CLOSE>y");
    EXPECT_EQ(kept.port.answer(), Answer(27));
    EXPECT_EQ(kept.port.answer(), Answer(27)) << "still pending";
    EXPECT_EQ(kept.input.waits.size(), 1u) << "a pending request needs no wait";
    EXPECT_TRUE(kept.port.takeCloseRequest());
    EXPECT_EQ(kept.port.answer(), Answer('y'));
    EXPECT_FALSE(kept.run.ended());

    Rig ended;
    ended.input.add("<CLOSE>y");
    EXPECT_EQ(ended.port.answer(), std::nullopt);
    EXPECT_EQ(ended.run.exitCode(), exit_code::stopKey);
}

TEST(ConsolePort, ALoneLeadByteIsShownBeforeTheScreenIsPresented) {
    Rig r;
    r.input.add("k");
    r.port.write(std::string("ab\x82"));
    r.port.readKey();
    ASSERT_EQ(r.input.waits.size(), 1u);
    EXPECT_EQ(cursorColumnIn(r.input.waits[0]), 4);
}

}  // namespace
}  // namespace quillon
