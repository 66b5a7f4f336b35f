// The keyboard buffer: events read out as bytes, special keys as a prefix and a code.
#include "platform/machine/keyboard.h"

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

// Whole keys: a CP932 lead byte takes the trail byte queued behind it, a
// special key half read by takeByte is that special key, a close request is
// a key of its own and one however often it is queued in a row.
TEST(Keyboard, WholeKeys) {
    Keyboard kb;
    kb.pushByte('a');
    kb.pushByte(0x83);  // ヅ: its second byte is "d"
    kb.pushByte(0x64);
    kb.pushByte(0x81);  // a lead byte before a byte that cannot be second
    kb.pushByte(0x0D);
    kb.pushByte(0x80);  // no CP932 lead byte
    kb.pushByte(0x41);
    kb.pushSpecial(KeyCode::f1 + 2);
    kb.pushClose();
    kb.pushClose();
    kb.pushByte(0xFC);  // a lead byte at the end
    std::vector<Key> got;
    while (kb.hasByte()) got.push_back(kb.takeKey());
    EXPECT_EQ(got,
              (std::vector<Key>{Key::byte('a'), Key::character(0x83, 0x64), Key::byte(0x81),
                                Key::byte(0x0D), Key::byte(0x80), Key::byte(0x41),
                                Key::special(KeyCode::f1 + 2), Key::close(), Key::byte(0xFC)}));

    kb.pushSpecial(KeyCode::del);
    EXPECT_EQ(kb.takeByte(0), 0);
    EXPECT_EQ(kb.takeKey(), Key::special(KeyCode::del));
    EXPECT_FALSE(kb.hasByte());
}

}  // namespace
}  // namespace quillon

namespace quillon {
namespace {

// Mouse actions reach the reader only while it wants them: at other times
// they are dropped when queued, and ending the wish drops those not yet read
// without touching the keys around them.
TEST(Keyboard, MouseActionsOnlyWhileWanted) {
    Keyboard kb;
    kb.push(KeyEvent::mouse(PointerAction::press, 1, 2));
    EXPECT_FALSE(kb.hasByte());

    kb.setPointerWanted(true);
    kb.pushByte('a');
    kb.push(KeyEvent::mouse(PointerAction::move, -3, 4));
    kb.pushByte(0x82);  // a lead byte: a mouse action is no trail byte
    kb.push(KeyEvent::mouse(PointerAction::release, 5, 6));
    EXPECT_EQ(kb.takeKey(), Key::byte('a'));
    const Key move = kb.takeKey();
    EXPECT_EQ(move.pointer(), PointerAction::move);
    EXPECT_EQ(move.x, -3);
    EXPECT_EQ(move.y, 4);
    EXPECT_EQ(kb.takeKey(), Key::byte(0x82));

    kb.setPointerWanted(false);  // the release not yet read goes
    EXPECT_FALSE(kb.hasByte());
}

}  // namespace
}  // namespace quillon
