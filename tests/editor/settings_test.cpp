// The KISS settings menu: screen size, KCF file, outer colour, output CNF name, renumbering by
// keys.
#include "editor_rig.h"

namespace quillon::test {
namespace {

// Each input stores on RET only, and its status field shows the value.
TEST(KissSettings, InputsStoreOnReturnAndShowInThePanel) {
    struct Case {
        const char* keys;
        const char* size;
        const char* outer;
        const char* cnf;
    };
    const Case cases[] = {
        {"<F3><F1><C-y>800,600<RET>", "800,600", "12", "KISS.CNF"},
        {"<F3><F1><C-y>800,600<ESC>", "640,400", "12", "KISS.CNF"},
        {"<F3><F1><C-y><RET>", "", "12", "KISS.CNF"},
        {"<F3><F3><C-y>3<RET>", "640,400", "3", "KISS.CNF"},
        {"<F3><F4><C-y>kiss2.cnf<RET>", "640,400", "12", "KISS2.CNF"},
        {"<F3><F4><C-y>x.cnf<ESC>", "640,400", "12", "KISS.CNF"},
        {"<F3><F9><F1>n", "640,400", "12", "KISS.CNF"},
        {"<F3><ESC><F1>n", "640,400", "12", "KISS.CNF"},
        {"<F3>q", "640,400", "12", "KISS.CNF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(1));
        rig.set.screenSize = "640,400";
        rig.set.outerColor = "12";
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.set.screenSize, c.size);
        EXPECT_EQ(rig.set.outerColor, c.outer);
        EXPECT_EQ(rig.set.cnfOutputName, c.cnf);
        EXPECT_EQ(trimmed(rig.cells(16, 31, 49)), trimmed(std::string("ScreenSize: ") + c.size));
        EXPECT_EQ(trimmed(rig.cells(16, 57, 70)), std::string("OuterColor: ") + c.outer);
        EXPECT_EQ(trimmed(rig.cells(16, 5, 26)), std::string("CNF file: ") + c.cnf);
        EXPECT_EQ(rig.row(25).rfind("RL   終了", 0), 0u) << "menu 0 again";
        EXPECT_EQ(trimmed(rig.row(24)), "");
    }
}

// Values of today's sets wider than their field are shown cut; RET on the
// value as shown keeps it whole, a typed value replaces it.
TEST(KissSettings, WideValuesStayWholeWhenTakenAsShown) {
    struct Case {
        const char* keys;
        const char* size;
        const char* outer;
        const char* comment;
    };
    const std::string longComment = "%size[450,322] " + std::string(80, 't');
    const Case cases[] = {
        {"<F3><F1><RET>", "1000,600", "219", nullptr},
        {"<F3><F3><RET>", "1000,600", "219", nullptr},
        {"<F3><F1><C-y>800,600<RET>", "800,600", "219", nullptr},
        {"<F3><F3><C-y>5<RET>", "1000,600", "5", nullptr},
        {"c<RET>", "1000,600", "219", nullptr},
        {"c<C-y>short<RET>", "1000,600", "219", "short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(1));
        rig.set.screenSize = "1000,600";
        rig.set.outerColor = "219";
        rig.cels[0]->comment = longComment;
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.set.screenSize, c.size);
        EXPECT_EQ(rig.set.outerColor, c.outer);
        EXPECT_EQ(rig.cels[0]->comment, c.comment == nullptr ? longComment : c.comment);
    }
}

// Save after F3 F4 writes the new name.
TEST(KissSettings, OutputNameIsWhereSaveWrites) {
    EditorRig rig(plainCels(1));
    rig.runKeys("<F3><F4><C-y>kiss2.cnf<RET><F2>");
    EXPECT_TRUE(rig.dir.exists("KISS2.CNF"));
    EXPECT_FALSE(rig.dir.exists("KISS.CNF"));
}

// A good KCF load shows group 0 and sets colorSet to 0 with its field; a bad
// one keeps the palette and the group, but the new name is stored.
TEST(KissSettings, KcfFileLoadAndFailure) {
    EditorRig good(plainCels(1));
    good.dir.write("NEW.KCF", kcfFile());
    good.runKeys("<F8>4<F3><F2><C-y>new.kcf<RET>");
    EXPECT_EQ(good.set.kcfName, "NEW.KCF");
    EXPECT_EQ(good.state.colorSet, 0);
    EXPECT_EQ(good.graphics.hardwareEntry(9), (Rgb4{0, 4, 3}));
    EXPECT_EQ(trimmed(good.cells(18, 57, 75)), "CurrentColorSet: 0");
    EXPECT_EQ(trimmed(good.cells(18, 31, 52)), "KCFfile: NEW.KCF");

    EditorRig bad(plainCels(1));
    bad.runKeys("<F8>4<F3><F2><C-y>none.kcf<RET>x");
    EXPECT_EQ(bad.set.kcfName, "NONE.KCF");
    EXPECT_EQ(bad.state.colorSet, 4);
    EXPECT_EQ(bad.graphics.hardwareEntry(9), (Rgb4{2, 4, 3}));
    EXPECT_EQ(trimmed(bad.cells(18, 31, 52)), "KCFfile: NONE.KCF");
    EXPECT_EQ(trimmed(bad.rowAtWait(bad.feed.waits.size() - 2, 24)),
              "KCFfileが見つかりません。 [push any key]");
    EXPECT_EQ(trimmed(bad.row(24)), "");
}

// Renumbering by F3 F10 needs every cel in the left column; it makes the
// left column active and ends its block mode.
TEST(KissSettings, RenumberByKeys) {
    EditorRig refused(plainCels(3));
    refused.cels[2]->objectNo = 40;
    refused.runKeys("<TAB>m<F3><F10>x");
    EXPECT_EQ(refused.cels[2]->objectNo, 40);
    EXPECT_EQ(trimmed(refused.rowAtWait(refused.feed.waits.size() - 2, 24)),
              "全てのセルを左列に移動してください [push any key]");

    EditorRig rig({{"A.CEL", 5}, {"B.CEL", 9, CelFlag::deleted}, {"C.CEL", 3}});
    rig.set.positions.at(5, 1) = "10,20";
    rig.runKeys("<TAB><C-x><C-f><F3><F10>");
    EXPECT_EQ(rig.cels[0]->objectNo, 0);
    EXPECT_EQ(rig.cels[1]->objectNo, 128);
    EXPECT_EQ(rig.cels[2]->objectNo, 2);
    EXPECT_EQ(rig.set.positions.at(0, 1), "10,20");
    EXPECT_EQ(rig.set.positions.at(5, 1), "*");
    EXPECT_EQ(rig.state.activeColumn, 0);
    EXPECT_FALSE(rig.state.blockOn[0]);
    EXPECT_EQ(rig.state.blockCount[0], 0);
    EXPECT_EQ(trimmed(rig.cells(18, 5, 26)), "CELfile: B.CEL") << "the panel follows the column";
    EXPECT_EQ(trimmed(rig.cells(8, 7, 37)), ">(#128            B.CEL       )");
}

}  // namespace
}  // namespace quillon::test
