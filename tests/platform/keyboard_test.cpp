// The keyboard buffer: keys read out as whole keys, mouse actions only while wanted.
#include "platform/machine/keyboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillon {
namespace {

TEST(Keyboard, ClearForgetsEveryKey) {
    Keyboard kb;
    kb.pushSpecial(KeyCode::help);
    kb.pushByte('x');
    kb.clear();
    EXPECT_FALSE(kb.hasKey());
    kb.pushByte('y');
    EXPECT_EQ(kb.takeKey(), Key::byte('y'));
    EXPECT_FALSE(kb.hasKey());
}

// Whole keys: a CP932 lead byte takes the trail byte queued behind it, a
// close request is a key of its own and one however often it is queued in a row.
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
    kb.pushByte(0x82);  // a lead byte before a special key whose code could be second
    kb.pushSpecial(KeyCode::f1);
    kb.pushByte(0xFC);  // a lead byte at the end
    std::vector<Key> got;
    while (kb.hasKey()) got.push_back(kb.takeKey());
    EXPECT_EQ(got, (std::vector<Key>{Key::byte('a'), Key::character(0x83, 0x64), Key::byte(0x81),
                                     Key::byte(0x0D), Key::byte(0x80), Key::byte(0x41),
                                     Key::special(KeyCode::f1 + 2), Key::close(), Key::byte(0x82),
                                     Key::special(KeyCode::f1), Key::byte(0xFC)}));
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
    kb.push(Key::mouse(PointerAction::press, 1, 2));
    EXPECT_FALSE(kb.hasKey());

    kb.setPointerWanted(true);
    kb.pushByte('a');
    kb.push(Key::mouse(PointerAction::move, -3, 4));
    kb.pushByte(0x82);  // a lead byte: a mouse action is no trail byte
    kb.push(Key::mouse(PointerAction::release, 5, 6));
    EXPECT_EQ(kb.takeKey(), Key::byte('a'));
    const Key move = kb.takeKey();
    EXPECT_EQ(move.pointer(), PointerAction::move);
    EXPECT_EQ(move.x, -3);
    EXPECT_EQ(move.y, 4);
    EXPECT_EQ(kb.takeKey(), Key::byte(0x82));

    kb.setPointerWanted(false);  // the release not yet read goes
    EXPECT_FALSE(kb.hasKey());
}

}  // namespace
}  // namespace quillon
