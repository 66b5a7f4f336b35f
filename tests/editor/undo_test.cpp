// Undo and redo of every command that changes the set: the model, the saved bytes and the files on
// disk of before come back, and redo makes the change again.
#include <map>

#include "editor/editor_messages.h"
#include "editor/history_messages.h"
#include "editor_rig.h"
#include "platform/catalog/catalog.h"
#include "support/host_files.h"

namespace quillon::test {
namespace {

// Another CNF of the folder that names a cel of the set.
constexpr std::string_view kShop = "#0 c00.cel : 0 ;\r\n";

// What a run left: the saved CNF, both columns, the cel files on disk, where the cursor stands.
struct Outcome {
    std::string saved;
    std::vector<std::string> left, right;
    std::map<std::string, std::string> celFiles;
    std::string otherCnf;
    int column = 0;
    std::string cursor;
    bool operator==(const Outcome&) const = default;
};

// Four cels (C02 deleted, C03 of an object beyond the 128 rows of the
// position table), each with a file, positions of three objects, two
// palette files to choose from and another CNF naming C00.CEL.
struct UndoRig : EditorRig {
    UndoRig()
        : EditorRig({{"C00.CEL", 4},
                     {"C01.CEL", 2},
                     {"C02.CEL", 7, CelFlag::deleted},
                     {"C03.CEL", 200}}) {
        for (const std::string& name : names(0)) dir.write(name, "file " + name);
        dir.write("SHOP.CNF", kShop);
        set.positions.at(4, 0) = "10,10";
        set.positions.at(2, 0) = "20,20";
        set.positions.at(7, 0) = "30,30";
        set.paletteFiles = {"COL.KCF", "TWO.KCF"};
    }

    // Runs the keys and then a save.
    Outcome outcome(std::string_view keys) {
        runKeys(std::string(keys) + "<F2>");
        Outcome out{dir.read("KISS.CNF"),
                    names(0),
                    names(1),
                    {},
                    dir.read("SHOP.CNF"),
                    state.activeColumn,
                    cursorName(state.activeColumn)};
        for (const auto& [name, bytes] : listTree(dir.path())) {
            if (name.ends_with(".CEL")) out.celFiles[name] = bytes;
        }
        return out;
    }
};

// The message an undo (or a redo) of the kind shows.
std::string told(EditKind kind, HistoryMsg suffix) {
    return cp932::toUtf8(editKindName(Catalog(), kind) + historyMsg(Catalog(), suffix));
}

// Every command that changes the set: the change, undone, gives the saved
// bytes, the columns, the disk and the cursor of before; redone, those of the
// change. Each change really changes what a save writes or what the columns hold.
TEST(Undo, EveryCommandIsTakenBackAndMadeAgain) {
    struct Case {
        const char* what;
        std::string keys;
        EditKind kind;
    };
    const std::vector<Case> cases = {
        {"comment", "c<C-y>hello<RET>", EditKind::comment},
        {"comment by the cel menu", "<C-x><F4><F7><C-y>x<RET>", EditKind::comment},
        {"fix value", "f<C-y>12<RET>", EditKind::fixValue},
        {"a set toggled", "<C-x>3", EditKind::sets},
        {"position", "<F4><F10><F2><C-y>5,-6<RET><ESC>", EditKind::position},
        {"position that grows the table", "<C-z><F4><F10><F1><C-y>1,2<RET><ESC>",
         EditKind::position},
        {"screen size", "<F3><F1><C-y>800,600<RET>", EditKind::screenSize},
        {"outer colour", "<F3><F3><C-y>5<RET>", EditKind::outerColor},
        {"palette file", "<F3><F2><C-y>new.kcf<RET>x", EditKind::kcfFile},
        {"palette file of a cel", "<C-x>k", EditKind::paletteNumber},
        {"delete", "d", EditKind::deletion},
        {"undelete", "<C-x><C-x>u", EditKind::undeletion},
        {"split", "<C-x>s<C-y>4<RET>", EditKind::split},
        {"object number", "b<C-y>99<RET>", EditKind::objectNumber},
        {"rename", "r<C-y>new.cel<RET>", EditKind::rename},
        {"block move", "<TAB><C-x>m", EditKind::blockMove},
        {"renumber", "<F3><F10>", EditKind::renumber},
    };
    const Outcome before = UndoRig().outcome("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome changed = UndoRig().outcome(c.keys);
        EXPECT_FALSE(changed.saved == before.saved && changed.left == before.left &&
                     changed.right == before.right && changed.celFiles == before.celFiles);
        EXPECT_EQ(changed.otherCnf != before.otherCnf, c.kind == EditKind::rename);
        UndoRig undone;
        const Outcome u = undone.outcome(c.keys + "<C-u>");
        EXPECT_TRUE(undone.shownOnMessageLine(told(c.kind, HistoryMsg::undoneSuffix)));
        UndoRig redone;
        const Outcome r = redone.outcome(c.keys + "<C-u><C-o>");
        EXPECT_TRUE(redone.shownOnMessageLine(told(c.kind, HistoryMsg::redoneSuffix)));
        EXPECT_EQ(u.saved, before.saved);
        EXPECT_EQ(u.left, before.left);
        EXPECT_EQ(u.right, before.right);
        EXPECT_EQ(u.celFiles, before.celFiles);
        EXPECT_EQ(u.otherCnf, before.otherCnf);
        EXPECT_EQ(r, changed);
    }
}

// Undo puts the cursor, the column, the cursor's row and block mode back to
// where the change was made, and redraws the screen so; redo goes to where
// the change left them.
TEST(Undo, CursorColumnAndScreenGoBackToTheChange) {
    {
        UndoRig rig;
        rig.runKeys("<C-x><C-x><ROLLUP>c<C-y>note<RET><C-w><C-f><C-u>");
        EXPECT_EQ(rig.state.activeColumn, 0);
        EXPECT_EQ(rig.cursorName(0), "C02.CEL");
        EXPECT_EQ(rig.state.cursorRow[0], 6);
        EXPECT_EQ(rig.cels[2]->comment, "");
        EXPECT_EQ(trimmed(rig.row(18).substr(0, 26)), "    CELfile: C02.CEL");
        EXPECT_EQ(trimmed(rig.row(24)), told(EditKind::comment, HistoryMsg::undoneSuffix));
    }
    {
        // The block stands marked again in the left column, its marks gone
        // with the entries that left the right column.
        UndoRig rig;
        rig.runKeys("<C-x><TAB><C-x>m<F5>1<C-u>");
        EXPECT_EQ(rig.state.activeColumn, 0);
        EXPECT_EQ(rig.cursorName(0), "C02.CEL");
        EXPECT_TRUE(rig.state.blockOn[0]);
        EXPECT_EQ(rig.state.blockCount[0], 1);
        EXPECT_EQ(rig.state.blockAnchor[0], rig.cels[1]);
        EXPECT_EQ(rig.cursorName(1), "");
        EXPECT_EQ(rig.state.markSlot[1][1], nullptr);
        EXPECT_TRUE(rig.set.columns[1].empty());
    }
    {
        UndoRig rig;
        rig.runKeys("<C-x><TAB><C-x>m<C-a><C-u><C-o>");
        EXPECT_EQ(rig.state.activeColumn, 1);
        EXPECT_EQ(rig.names(1), (std::vector<std::string>{"C01.CEL", "C02.CEL"}));
        EXPECT_FALSE(rig.state.blockOn[0]);
        EXPECT_EQ(trimmed(rig.row(24)), told(EditKind::blockMove, HistoryMsg::redoneSuffix));
    }
}

// Steps are taken back last first, as far as the run's start; a new change
// after an undo drops the undone steps; a save leaves the history as it is,
// and what the undo gives back is saved again.
TEST(Undo, OneHistoryForTheRun) {
    const Outcome before = UndoRig().outcome("");
    struct Case {
        const char* what;
        std::string keys;
        std::string expectedKeys;  // keys that give the same outcome without undo
        std::string message;
    };
    const std::string nothingToUndo =
        cp932::toUtf8(historyMsg(Catalog(), HistoryMsg::nothingToUndo));
    const std::string nothingToRedo =
        cp932::toUtf8(historyMsg(Catalog(), HistoryMsg::nothingToRedo));
    const std::vector<Case> cases = {
        {"nothing to undo", "<C-u>", "", nothingToUndo},
        {"nothing to redo", "c<C-y>a<RET><C-o>", "c<C-y>a<RET>", nothingToRedo},
        {"last first", "c<C-y>a<RET>f<C-y>5<RET><C-u>", "c<C-y>a<RET>",
         told(EditKind::fixValue, HistoryMsg::undoneSuffix)},
        {"back to the start and one more", "c<C-y>a<RET>f<C-y>5<RET><C-u><C-u><C-u>", "",
         nothingToUndo},
        {"a new change drops the steps ahead", "c<C-y>a<RET><C-u>f<C-y>5<RET><C-o>", "f<C-y>5<RET>",
         nothingToRedo},
        {"redo after two undos", "c<C-y>a<RET>f<C-y>5<RET><C-u><C-u><C-o>", "c<C-y>a<RET>",
         told(EditKind::comment, HistoryMsg::redoneSuffix)},
        {"a save keeps the history", "c<C-y>a<RET><F2><C-u>", "",
         told(EditKind::comment, HistoryMsg::undoneSuffix)},
        {"an unchanged command adds no step", "c<C-y>a<RET>f<RET><C-u>", "",
         told(EditKind::comment, HistoryMsg::undoneSuffix)},
        {"an undo refused by the right column adds no step", "<TAB>m<F3><F10>x<C-u>", "",
         told(EditKind::blockMove, HistoryMsg::undoneSuffix)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UndoRig rig;
        const Outcome got = rig.outcome(c.keys);
        const Outcome expected = UndoRig().outcome(c.expectedKeys);
        EXPECT_EQ(got.saved, expected.saved);
        EXPECT_EQ(got.left, expected.left);
        EXPECT_EQ(got.right, expected.right);
        EXPECT_TRUE(rig.shownOnMessageLine(c.message));
    }
    EXPECT_EQ(UndoRig().outcome("c<C-y>a<RET><F2><C-u>").saved, before.saved);
}

// A close of the window ends the run at once only when the set is as it was
// saved: after an undo past a save it counts as changed again, and a redo
// back to the saved state makes it unchanged.
TEST(Undo, AfterAnUndoTheSetCountsAsChangedAgain) {
    const std::string question = cp932::toUtf8(edMsg(Catalog(), EdMsg::reallyQuit)) + " [Y/N]";
    struct Case {
        const char* what;
        std::string keys;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"saved", "c<C-y>a<RET><F2>", false},
        {"undone after the save", "c<C-y>a<RET><F2><C-u>", true},
        {"undone and redone", "c<C-y>a<RET><F2><C-u><C-o>", false},
        {"undone to the saved state", "c<C-y>a<RET><F2>f<C-y>5<RET><C-u>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UndoRig rig;
        rig.runKeys(c.keys + "<CLOSE>");
        EXPECT_EQ(rig.shownOnMessageLine(question), c.asked);
    }
}

// A rename is undone on disk: the file gets its old name back. Where the
// old name is taken by then (here by the CNF saved under it), the undo says
// so and changes nothing, on disk or in the set; the same holds for a redo.
TEST(Undo, RenameOnDisk) {
    const std::string notUndone = cp932::toUtf8(historyMsg(Catalog(), HistoryMsg::renameNotUndone));
    const std::string notRedone = cp932::toUtf8(historyMsg(Catalog(), HistoryMsg::renameNotRedone));
    {
        UndoRig rig;
        rig.runKeys("r<C-y>new.cel<RET><F3><F4><C-y>c00.cel<RET><F2><C-u>x");
        EXPECT_TRUE(rig.shownOnMessageLine(notUndone + " [push any key]"));
        EXPECT_EQ(rig.cels[0]->name, "NEW.CEL");
        EXPECT_EQ(rig.dir.read("NEW.CEL"), "file C00.CEL");
        EXPECT_NE(rig.dir.read("C00.CEL").find("NEW.CEL"), std::string::npos);
        EXPECT_EQ(trimmed(rig.row(24)), "");
    }
    {
        UndoRig rig;
        rig.runKeys("r<C-y>new.cel<RET><C-u><F3><F4><C-y>new.cel<RET><F2><C-o>x");
        EXPECT_TRUE(rig.shownOnMessageLine(notRedone + " [push any key]"));
        EXPECT_EQ(rig.cels[0]->name, "C00.CEL");
        EXPECT_EQ(rig.dir.read("C00.CEL"), "file C00.CEL");
    }
    {
        // The refused undo stays the next one: once the name is free, it goes.
        UndoRig rig;
        rig.runKeys("r<C-y>new.cel<RET><F3><F4><C-y>c00.cel<RET><F2><C-u>x<C-u>x");
        EXPECT_EQ(rig.cels[0]->name, "NEW.CEL");
        EXPECT_EQ(rig.state.edits.size(), 1U);
        EXPECT_NE(rig.state.edits.toUndo(), nullptr);
    }
}

// An undone rename is a rename of the run like any other: a run ending
// unsaved puts the disk back as the last save left it, whether the rename was
// undone before or after that save.
TEST(Undo, RenameUndoneThenTheRunEndsUnsaved) {
    struct Case {
        const char* what;
        std::string keys;
        std::string celFile;  // the name of C00's file at the end
        bool shopRenamed;
    };
    const std::vector<Case> cases = {
        {"undone, unsaved", "r<C-y>new.cel<RET><C-u>", "C00.CEL", false},
        {"undone and redone, unsaved", "r<C-y>new.cel<RET><C-u><C-o>", "C00.CEL", false},
        {"saved, then undone", "r<C-y>new.cel<RET><F2><C-u>", "NEW.CEL", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UndoRig rig;
        rig.runKeys(c.keys);
        rig.writer.endUnsaved(false);
        EXPECT_EQ(rig.dir.read(c.celFile), "file C00.CEL");
        if (c.shopRenamed) {
            EXPECT_NE(rig.dir.read("SHOP.CNF").find("NEW.CEL"), std::string::npos);
        } else {
            EXPECT_EQ(rig.dir.read("SHOP.CNF"), kShop);
        }
    }
}

TEST(HistoryMessages, EveryTextConvertsWithoutLoss) {
    const auto utf8 = historyTextsUtf8();
    ASSERT_EQ(utf8.size(), static_cast<std::size_t>(HistoryMsg::count) +
                               static_cast<std::size_t>(EditKind::count));
    for (const std::string_view text : utf8) {
        SCOPED_TRACE(text);
        std::string out;
        EXPECT_TRUE(cp932::fromUtf8Exact(text, out));
        EXPECT_FALSE(out.empty());
    }
    EXPECT_EQ(cp932::toUtf8(editKindName(Catalog(), EditKind::drag)), "セルの移動");
    EXPECT_EQ(cp932::toUtf8(historyMsg(Catalog(), HistoryMsg::renameNotRedone)), utf8[5]);
}

}  // namespace
}  // namespace quillon::test
