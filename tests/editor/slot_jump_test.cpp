// The cursor's jump to a remembered entry: the cursor, the block count and what is redrawn.
#include "editor/slot_jump.h"

#include "editor/key_map.h"
#include "ui/ui_test_support.h"

namespace quillon::test {
namespace {

// Screen column of window column wx in list column c.
int col(int c, int wx) {
    // List columns are 40 wide with the window 6 in, so col(0, 19) is 25 and col(0, 30) is 36:
    // with both ends counted, the 12 characters of a padded name.
    return c * 40 + 6 + wx;
}

// The jump to a remembered entry, in and out of block mode.
TEST(SlotJump, InAndOutOfBlockMode) {
    Console con;
    con.port.setLineWrap(false);
    enum class Target { none, cel, otherColumn };
    struct Case {
        const char* name;
        bool blockOn;
        std::int32_t blockCount;
        int slot;
        Target target;
        int targetIndex;
        bool moves;
        std::int32_t countAfter;
    };
    // The cursor starts at index 10. In block mode the count shifts by the distance jumped: 0 + (7
    // - 10) = -3, and 2 + (14 - 10) = 6. Outside it the count stays, as the 2 of the plain jump
    // does.
    const Case cases[] = {
        {"empty slot", false, 0, 1, Target::none, 0, false, 0},
        {"plain jump", false, 2, 3, Target::cel, 3, true, 2},
        {"last-entry slot", false, 0, 7, Target::cel, 19, true, 0},
        {"block, three rows up", true, 0, 2, Target::cel, 7, true, -3},
        {"block, four rows down", true, 2, 5, Target::cel, 14, true, 6},
        {"block, onto the cursor", true, 4, 1, Target::cel, 10, true, 4},
        {"block, cel in the other column", true, 1, 4, Target::otherColumn, 0, false, 1},
        {"cel in the other column", false, 0, 4, Target::otherColumn, 0, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SmallSet set{plainCels(20)};
        CelEntry* away = addCel(set.set, {"AWAY.CEL"}, 1);
        set.state.cursorEntry[1] = away;
        Screen sc(con.port, set.set, set.state, mainBar());
        set.cursorAt(0, 10, 6);
        set.state.blockOn[0] = k.blockOn;
        set.state.blockCount[0] = k.blockCount;
        // Cleared here so that a true value afterwards can only come from the jump, even one that
        // lands on the cursor's own entry.
        set.state.celChanged = false;
        CelEntry* target = k.target == Target::cel
                               ? set.cels[static_cast<std::size_t>(k.targetIndex)]
                           : k.target == Target::otherColumn ? away
                                                             : nullptr;
        set.state.markSlot[0][static_cast<std::size_t>(k.slot)] = target;
        drawEditingScreen(con.port, sc);
        const std::string before = con.dump();

        jumpToSlot(sc, set.state, k.slot);

        EXPECT_EQ(set.state.blockCount[0], k.countAfter);
        // The row holds whether or not the jump moves, so the list shifts under the cursor and the
        // new name is looked for in one fixed screen row.
        EXPECT_EQ(set.state.cursorRow[0], 6);
        EXPECT_EQ(set.state.celChanged, k.moves);
        if (!k.moves) {
            EXPECT_EQ(set.state.cursorEntry[0], set.cels[10]);
            EXPECT_EQ(con.dump(), before) << "nothing is redrawn";
            // The checks below read the target's name, and an empty slot has a null target.
            continue;
        }
        EXPECT_EQ(set.state.cursorEntry[0], target);
        const std::string name = target->name.str();
        // The padding count is unsigned, so names here must not exceed 12 characters.
        EXPECT_EQ(con.text(7, col(0, 19), col(0, 30)), name + std::string(12 - name.size(), ' '));
        EXPECT_EQ(con.text(18, 5, 26), placed({{1, "CELfile: " + name}}).substr(0, 22));
    }
}

}  // namespace
}  // namespace quillon::test
