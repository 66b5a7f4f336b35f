// The headless front end: one keystroke per wait, dumps at markers and at the end, used-up scripts.
#include "platform/front_ends/headless_front_end.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/machine/console_port.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/run_control.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::TempDir;

// A console driven by a headless front end over a script.
struct Headless {
    RunControl run;
    ConsolePort console{run};
    GraphicsPort graphics;
    std::ostringstream out, err;
    HeadlessFrontEnd frontEnd;

    Headless(std::string script, DumpRequests dumps = {})
        : frontEnd(run, console.screen(), graphics, nullptr, std::move(dumps), std::move(script),
                   out, err) {
        console.setInputSource(&frontEnd);
    }
};

TEST(HeadlessFrontEnd, HandsOverOneKeystrokePerWaitSoNothingIsTypedAhead) {
    Headless h("ab人<F1>");
    ASSERT_TRUE(h.frontEnd.start()) << h.frontEnd.error();
    EXPECT_FALSE(h.console.keyWaiting());
    EXPECT_EQ(h.console.readKey(), KeyRead(Key::byte('a')));
    EXPECT_FALSE(h.console.keyWaiting()) << "the rest of the script must not be queued";
    EXPECT_EQ(h.console.readKey(), KeyRead(Key::byte('b')));
    // A double-byte character is one keystroke: both bytes wait together.
    EXPECT_EQ(h.console.readKey(), KeyRead(Key::character(0x90, 0x6C)));
    EXPECT_FALSE(h.console.keyWaiting());
    EXPECT_EQ(h.console.readKey(), KeyRead(Key::special(0x62)));
    EXPECT_EQ(h.frontEnd.keysLeft(), 0u);
    EXPECT_FALSE(h.run.ended());
    // Used up while the program waits: exit code 3, and no key from then on.
    EXPECT_EQ(h.console.readKey(), std::nullopt);
    EXPECT_TRUE(h.run.ended());
    EXPECT_EQ(h.run.exitCode(), 3);
}

TEST(HeadlessFrontEnd, APollThatFindsTheScriptUsedUpEndsTheRun) {
    Headless h("x");
    ASSERT_TRUE(h.frontEnd.start());
    EXPECT_EQ(h.console.readKey(true), KeyRead(Key::byte('x')));
    EXPECT_EQ(h.console.readKey(true), std::nullopt);
    EXPECT_EQ(h.run.exitCode(), 3);
}

TEST(HeadlessFrontEnd, ABadKeyNameIsReportedWithItsPosition) {
    Headless h("ab\n  <NOPE>");
    EXPECT_FALSE(h.frontEnd.start());
    EXPECT_NE(h.frontEnd.error().find("line 2, column 3"), std::string::npos) << h.frontEnd.error();
}

TEST(HeadlessFrontEnd, DumpMarkersWriteNumberedFilesAndTheEndWritesTheNamedOne) {
    TempDir dir;
    const std::string path = dir.at("screen.txt");
    Headless h("<dump>A<dump>B", DumpRequests{path, {}, {}, {}});
    ASSERT_TRUE(h.frontEnd.start());
    h.console.write("one");
    EXPECT_EQ(h.console.readKey(), KeyRead(Key::byte('A')));
    h.console.write(" two");
    EXPECT_EQ(h.console.readKey(), KeyRead(Key::byte('B')));  // the second marker first
    h.console.write(" three");
    h.console.readKey();  // the script is used up: the run ends
    h.frontEnd.finish();
    EXPECT_EQ(dir.read("screen-1.txt").substr(0, 4), "one\n");
    EXPECT_EQ(dir.read("screen-2.txt").substr(0, 8), "one two\n");
    EXPECT_EQ(dir.read("screen.txt").substr(0, 14), "one two three\n");
    EXPECT_EQ(h.out.str(), "") << "with a screen dump, nothing goes to standard output";
}

TEST(HeadlessFrontEnd, WithoutAScreenDumpTheScreenTextGoesToStandardOutput) {
    Headless h("");
    ASSERT_TRUE(h.frontEnd.start());
    h.console.write("first\n\nthird");
    h.frontEnd.finish();
    // Rows down to the last one that shows anything, blank rows between kept.
    EXPECT_EQ(h.out.str(), "first\n\nthird\n");
}

TEST(NumberedDumpPath, PutsTheNumberBeforeTheExtension) {
    EXPECT_EQ(numberedDumpPath("out.png", 1), "out-1.png");
    EXPECT_EQ(numberedDumpPath("/tmp/a.b/screen", 2), "/tmp/a.b/screen-2");
    EXPECT_EQ(numberedDumpPath("dir/.hidden", 3), "dir/.hidden-3");
    EXPECT_EQ(numberedDumpPath("x.tar.txt", 4), "x.tar-4.txt");
}

}  // namespace
}  // namespace quillon
