// Cel display on the graphics screen, the corner cycle, palette group, brightness, text colour,
// screen reset.
#include "editor/display_commands.h"
#include "editor_rig.h"

namespace quillon::test {
namespace {

// The palette number of the pixel at (x, y): plane bits in the order of the index.
int pixel(const GraphicsPort& g, int x, int y) {
    const int offset = y * GraphicsPort::bytesPerLine + x / 8;
    const int bit = 7 - x % 8;
    int v = 0;
    const Plane planes[] = {Plane::A800, Plane::B800, Plane::B000, Plane::E000};
    for (int i = 0; i < 4; ++i) v |= ((g.plane(planes[i])[offset] >> bit) & 1) << i;
    return v;
}

// A pixel inside the 64 x 48 picture at each corner, and the origin's byte column and line.
struct Corner {
    int x, y;
    std::uint16_t column, line;
};
const Corner kCorners[5] = {
    {}, {10, 10, 0, 0}, {630, 10, 72, 0}, {10, 390, 0, 352}, {630, 390, 72, 352}};

// Each RET after the first moves the picture to the next corner and wipes the old place.
TEST(ShowCel, NarrowCelCyclesThroughTheCorners) {
    const int expected[] = {4, 1, 2, 3, 4, 1};
    std::string keys;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        keys += "<RET>";
        EditorRig step(plainCels(2));
        step.dir.write("C00.CEL", celFile(64, 48, 5));
        step.runKeys(keys);
        const int corner = expected[i];
        EXPECT_EQ(step.state.shownCorner, corner);
        EXPECT_EQ(step.state.displayCorner, 4);
        EXPECT_EQ(step.renderer.origin().column, kCorners[corner].column);
        EXPECT_EQ(step.renderer.origin().line, kCorners[corner].line);
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(pixel(step.graphics, kCorners[c].x, kCorners[c].y), c == corner ? 5 : 0) << c;
        }
        EXPECT_FALSE(step.state.celChanged);
        EXPECT_EQ(trimmed(step.row(24)), "");
    }
}

// The cels of one object line up at every corner: each stands at the corner
// of the object's box (the largest offset plus size of its headed cels) plus
// its own offsets. A is 4 x 2 at (0, 0), B 2 x 2 at (10, 6), both object 7:
// the box is 12 x 8; C, object 8, alone, has its own box.
TEST(ShowCel, CelsOfOneObjectLineUpInTheirBox) {
    auto headed = [](int w, int h, int x, int y, std::uint8_t number) {
        const std::vector<std::uint8_t> bytes = kissCel(
            8, w, h, x, y, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h), number));
        return std::string(bytes.begin(), bytes.end());
    };
    struct Case {
        const char* keys;
        int x, y;  // where the cel drawn last stands
        int number;
    };
    const Case cases[] = {
        {"<RET>", 628, 392, 1},                // A at the box's corner
        {"<C-x><RET>", 638, 398, 2},           // B at the box's corner + (10, 6)
        {"<C-x><RET><RET>", 10, 6, 2},         // moved to the upper left
        {"<C-x><C-x><RET>", 630 + 3, 397, 3},  // C's own box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig({{"A.CEL", 7}, {"B.CEL", 7}, {"C.CEL", 8}});
        rig.dir.write("A.CEL", headed(4, 2, 0, 0, 1));
        rig.dir.write("B.CEL", headed(2, 2, 10, 6, 2));
        rig.dir.write("C.CEL", headed(7, 3, 3, 0, 3));
        rig.runKeys(c.keys);
        ASSERT_EQ(rig.graphics.mode(), GraphicsMode::twoHundredFiftySixColours);
        const std::uint8_t* px = rig.graphics.pixels();
        EXPECT_EQ(px[c.y * 640 + c.x], c.number);
        EXPECT_EQ(px[c.y * 640 + c.x - 1], 0);
    }
}

// The size written after the message of a cel drawn or moved (the
// renderer gives the size, the editor writes it).
TEST(ShowCel, SizeTextOfTheCelShown) {
    const std::pair<CelSize, const char*> cases[] = {
        {{3, 1}, " : 3 x 1 pixcel"},
        {{320, 5}, " : 320 x 5 pixcel"},
        {{65535, 65535}, " : 65535 x 65535 pixcel"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(celSizeText(size), text);
}

// A cel wider than 320 pixels cannot be moved in memory: it is wiped and
// drawn again from the file at the next corner.
TEST(ShowCel, WideCelIsDrawnAgainAtTheNextCorner) {
    EditorRig rig(plainCels(1));
    rig.dir.write("C00.CEL", celFile(321, 10, 3));
    rig.runKeys("<RET><RET>");
    EXPECT_EQ(rig.state.shownCorner, 1);
    EXPECT_EQ(pixel(rig.graphics, 0, 0), 3);
    EXPECT_EQ(pixel(rig.graphics, 320, 5), 3);
    EXPECT_EQ(pixel(rig.graphics, 639, 395), 0) << "the old place is wiped";
}

// New pictures go to displayCorner: after a cursor move, after F7, after HOME/CLR.
TEST(ShowCel, NewPicturesStartAtTheDefaultCorner) {
    struct Case {
        const char* keys;
        int shown;
        int display;
        const char* indicator;
    };
    const Case cases[] = {
        {"<RET><RET><C-x><RET>", 4, 4, "RL"},      {"<RET><RET><C-x><C-e><RET>", 4, 4, "RL"},
        {"<F7><F7><F7><RET>", 3, 3, "LL"},         {"<F7><RET>", 1, 1, "LU"},
        {"<F7><F7><F7><F7><F7><RET>", 1, 1, "LU"}, {"<RET><RET><HOME><RET>", 4, 4, "RL"},
        {"<RET><C-a><RET>", 4, 4, "RL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(2));
        rig.dir.write("C00.CEL", celFile(64, 48, 5));
        rig.dir.write("C01.CEL", celFile(64, 48, 6));
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.state.shownCorner, c.shown);
        EXPECT_EQ(rig.state.displayCorner, c.display);
        EXPECT_EQ(rig.cells(25, 1, 2), c.indicator);
        EXPECT_EQ(pixel(rig.graphics, kCorners[c.shown].x, kCorners[c.shown].y),
                  rig.state.cursorEntry[0] == rig.cels[0] ? 5 : 6);
    }
}

// HOME/CLR wipes the graphics screen; a missing cel file draws nothing; RET
// in an empty column does nothing at all.
TEST(ShowCel, WipeMissingFileAndEmptyColumn) {
    EditorRig rig(plainCels(2));
    rig.dir.write("C00.CEL", celFile(64, 48, 5));
    rig.runKeys("<RET><HOME>");
    EXPECT_EQ(pixel(rig.graphics, 630, 390), 0);
    EXPECT_TRUE(rig.state.celChanged);

    EditorRig missing(plainCels(2));
    missing.runKeys("<RET>");
    EXPECT_TRUE(missing.state.celChanged) << "nothing could be drawn: still a new cel";
    EXPECT_EQ(trimmed(missing.row(24)), "");

    EditorRig empty(plainCels(1));
    empty.runKeys("<C-f><RET>");
    EXPECT_TRUE(empty.state.celChanged);
    EXPECT_EQ(empty.feed.waits.size(), 3u);
}

// The palette on screen: group by digit in "P" mode, brightness by INS.
// Colour 9 of group g has red g, green 9, blue 6.
TEST(Palette, GroupAndBrightness) {
    struct Case {
        const char* keys;
        int colorSet;
        int divisor;
        Rgb4 color9;
    };
    const Case cases[] = {
        {"", 0, 2, {0, 4, 3}},           {"<F8>7", 7, 2, {3, 4, 3}},
        {"<F8>7<INS>", 7, 1, {7, 9, 6}}, {"<F8>7<INS><INS>", 7, 2, {3, 4, 3}},
        {"<INS><F8>3", 3, 1, {3, 9, 6}}, {"<F8><C-f>5", 5, 2, {2, 4, 3}},
        {"7", 0, 2, {0, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        EditorRig rig(plainCels(1));
        rig.runKeys(c.keys);
        EXPECT_EQ(rig.state.colorSet, c.colorSet);
        EXPECT_EQ(rig.state.brightnessDivisor, c.divisor);
        EXPECT_EQ(rig.graphics.hardwareEntry(9), c.color9);
        EXPECT_EQ(trimmed(rig.cells(18, 57, 75)), "CurrentColorSet: " + std::to_string(c.colorSet));
        EXPECT_EQ(rig.set.paletteGroups[0], "0") << "the set's own groups stay";
    }
}

// DEL steps the text colour down and redraws the text screen in it.
TEST(TextColor, DelCyclesAndRedraws) {
    struct Case {
        int presses;
        int color;
    };
    for (const Case c : {Case{1, 14}, Case{15, 0}, Case{16, 15}, Case{17, 14}}) {
        SCOPED_TRACE(c.presses);
        EditorRig rig(plainCels(1));
        std::string keys;
        for (int i = 0; i < c.presses; ++i) keys += "<DEL>";
        rig.runKeys(keys);
        EXPECT_EQ(rig.state.textColor, c.color);
        // Every redrawn region in the new colour: the list, the panel, the bar, the bars.
        for (auto [x, y] : {std::pair{8, 8}, std::pair{5, 16}, std::pair{1, 25}, std::pair{7, 1}}) {
            EXPECT_EQ(rig.console.screen().cell(x, y).color, c.color) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace quillon::test
