// The keyboard buffer: events read out as bytes, special keys as a prefix and a code.
#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

TEST(Keyboard, SpecialKeysGiveThePrefixThenTheirCode) {
    Keyboard kb;
    kb.pushByte('a');
    kb.pushSpecial(KeyCode::up);
    kb.pushByte(0x82);  // a typed double-byte character: two byte events
    kb.pushByte(0xA0);
    kb.pushSpecial(KeyCode::f1);

    std::vector<int> got;
    while (kb.hasByte()) got.push_back(kb.takeByte(got.size() < 3 ? 0 : 0xFF));
    // The prefix is the one of the read that meets the key; its code follows
    // on the next read, whichever kind of read that is.
    EXPECT_EQ(got, (std::vector<int>{'a', 0, KeyCode::up, 0x82, 0xA0, 0xFF, KeyCode::f1}));
}

TEST(Keyboard, AHalfReadSpecialKeyStillCountsAsWaiting) {
    Keyboard kb;
    kb.pushSpecial(KeyCode::del);
    EXPECT_EQ(kb.takeByte(0), 0);
    EXPECT_TRUE(kb.hasByte());
    EXPECT_EQ(kb.takeByte(0), KeyCode::del);
    EXPECT_FALSE(kb.hasByte());
}

TEST(Keyboard, ClearForgetsAHalfReadSpecialKey) {
    Keyboard kb;
    kb.pushSpecial(KeyCode::help);
    kb.pushByte('x');
    EXPECT_EQ(kb.takeByte(0), 0);
    kb.clear();
    EXPECT_FALSE(kb.hasByte());
    kb.pushByte('y');
    EXPECT_EQ(kb.takeByte(0), 'y');
}

}  // namespace
}  // namespace quillon
