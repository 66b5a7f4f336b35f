// The platform's "--" words are taken out before the system's parser.
#include "platform/front_ends/platform_options.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using Words = std::vector<std::string>;

TEST(PlatformOptions, TakesOutEveryPlatformWordAndKeepsTheRestInOrder) {
    // Platform words stand before, between and after the system's words, so the split must work
    // wherever they appear. Words such as "-e" and "/@" do not start with two dashes and pass
    // through untouched.
    const SplitCommandLine s = splitCommandLine(
        {"-e", "--keys=k.txt", "A.CNF", "--screen-dump=s.txt", "--frame-dump=f.png",
         "--graphics-dump=g.png", "--scale=3", "--font=x.hex", "/@", "--terminal", "--final-wait=0",
         "B.CNF", "--set-dump=set.png", "--pictures=sixel"});
    ASSERT_TRUE(s.error.empty()) << s.error;
    EXPECT_EQ(s.systemWords, (Words{"-e", "A.CNF", "/@", "B.CNF"}));
    EXPECT_EQ(s.options.keysFile, "k.txt");
    EXPECT_EQ(s.options.screenDump, "s.txt");
    EXPECT_EQ(s.options.frameDump, "f.png");
    EXPECT_EQ(s.options.graphicsDump, "g.png");
    EXPECT_EQ(s.options.scale, 3);
    EXPECT_EQ(s.options.fontFile, "x.hex");
    EXPECT_EQ(s.options.frontEnd, FrontEndRequest::terminal);
    EXPECT_EQ(s.options.finalWait, 0);
    EXPECT_EQ(s.options.setDump, "set.png");
    EXPECT_EQ(s.options.pictures, PictureRequest::sixel);
}

TEST(PlatformOptions, WithoutScaleTheWindowFitsTheDisplayAndAMessageStaysAMinute) {
    const SplitCommandLine s = splitCommandLine({"--window"});
    // 0 can only mean that no scale was given, since "--scale=0" is refused as an error.
    EXPECT_EQ(s.options.scale, 0);
    // The wait is 60 when the word is absent, while an explicit "--final-wait=0" is valid and
    // gives 0.
    EXPECT_EQ(s.options.finalWait, 60);
}

TEST(PlatformOptions, DoubleDashEndsThePlatformWords) {
    // The bare "--" is itself taken out. What follows goes to the system's words even if it is
    // spelled like a platform word, so "--help" here must not set the help flag.
    const SplitCommandLine s = splitCommandLine({"--window", "--", "--help", "-h"});
    ASSERT_TRUE(s.error.empty());
    EXPECT_EQ(s.options.frontEnd, FrontEndRequest::window);
    EXPECT_FALSE(s.options.help);
    EXPECT_EQ(s.systemWords, (Words{"--help", "-h"}));
}

TEST(PlatformOptions, RejectsUnknownAndMalformedWords) {
    // Values just past the limits (0 and 17 for the scale, -1 and 3601 for the wait), trailing
    // letters as in "2x", and missing or empty values all give an error. "--windows" shows that a
    // known word with something added is not accepted either.
    for (const Words& w :
         {Words{"--bogus"}, Words{"--keys"}, Words{"--keys="}, Words{"--scale=0"},
          Words{"--scale=17"}, Words{"--scale=2x"}, Words{"--windows"}, Words{"--final-wait=-1"},
          Words{"--final-wait=3601"}, Words{"--final-wait="}, Words{"--lang=fr"}, Words{"--lang="},
          Words{"--pictures=png"}, Words{"--pictures="}}) {
        EXPECT_FALSE(splitCommandLine(w).error.empty()) << w[0];
    }
}

TEST(PlatformOptions, HelpAndVersionAreFlags) {
    EXPECT_TRUE(splitCommandLine({"--help"}).options.help);
    EXPECT_TRUE(splitCommandLine({"--version"}).options.version);
    EXPECT_TRUE(splitCommandLine({"--unpack-again", "SET.LZH"}).options.unpackAgain);
    // Without its word the flag stays off, even though the same archive is named.
    EXPECT_FALSE(splitCommandLine({"SET.LZH"}).options.unpackAgain);
}

TEST(PlatformOptions, CheckQuietAndLanguage) {
    const SplitCommandLine s = splitCommandLine({"--check", "--quiet", "--lang=en", "SET.CNF"});
    ASSERT_TRUE(s.error.empty());
    EXPECT_TRUE(s.options.check);
    EXPECT_TRUE(s.options.quiet);
    EXPECT_EQ(s.options.language, LanguageRequest::english);
    EXPECT_EQ(s.systemWords, (Words{"SET.CNF"}));
    EXPECT_EQ(splitCommandLine({"--lang=ja"}).options.language, LanguageRequest::japanese);
    // No word leaves the language unset, which callers can tell apart from a request for either
    // language.
    EXPECT_EQ(splitCommandLine({}).options.language, LanguageRequest::unset);
}

}  // namespace
}  // namespace quillon
