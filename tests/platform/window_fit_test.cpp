// The window's start scale for a few displays, and where the picture stands in a resized window.
#include "platform/window/window_fit.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(WindowFitTest, StartScaleIsTheLargestWholeScaleThatFitsTheUsableArea) {
    struct Case {
        int requested, usableWidth, usableHeight, scale;
    };
    const Case cases[] = {
        {0, 1600, 1000, 2},     // 3 would be 1920 x 1200, rows off-screen
        {0, 1920, 1040, 2},     // a full-HD display less its panel
        {0, 1920, 1200, 3},     // exactly three pictures tall
        {0, 1919, 1200, 2},     // one pixel short of three
        {0, 2560, 1400, 3},     // the height decides
        {0, 3840, 2100, 5},     // 4K less a panel
        {0, 800, 600, 1},       // a small display
        {0, 320, 200, 1},       // smaller than one picture: still 1
        {0, 0, 0, 1},           // no usable area known
        {0, 20000, 20000, 16},  // never beyond 16
        {3, 1600, 1000, 3},     // --scale=3 fixes the start size whatever the display
        {1, 3840, 2100, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startScale(c.requested, c.usableWidth, c.usableHeight), c.scale)
            << c.requested << " on " << c.usableWidth << "x" << c.usableHeight;
    }
}

TEST(WindowFitTest, PictureStandsAtTheLargestWholeScaleCentredOrScaledDownWhole) {
    struct Case {
        int width, height;
        PictureRect at;
    };
    const Case cases[] = {
        {640, 400, {0, 0, 640, 400}},
        {1280, 800, {0, 0, 1280, 800}},
        {1400, 900, {60, 50, 1280, 800}},   // letterbox on all sides
        {1279, 800, {319, 200, 640, 400}},  // one pixel short of scale 2: scale 1, centred
        {700, 1200, {30, 400, 640, 400}},   // a tall window: black above and below
        {3000, 800, {860, 0, 1280, 800}},   // a wide window: black left and right
        {320, 200, {0, 0, 320, 200}},       // smaller: the whole picture at half size
        {320, 400, {0, 100, 320, 200}},     // smaller and tall: the width decides
        {600, 100, {220, 0, 160, 100}},     // smaller and wide: the height decides
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PictureRect r = fitPicture(c.width, c.height);
        EXPECT_EQ(r, c.at) << c.width << "x" << c.height << ": got " << r.x << "," << r.y << " "
                           << r.width << "x" << r.height;
    }
}

// The set view's picture of any size fits as the monitor's does, and a window
// pixel maps back to the picture pixel it shows, beyond the edges too.
TEST(WindowFitTest, APictureOfAnySizeFitsAndMapsBack) {
    EXPECT_EQ(fitPictureOf(448, 320, 1280, 800), (PictureRect{192, 80, 896, 640}));
    EXPECT_EQ(fitPictureOf(448, 320, 640, 400), (PictureRect{96, 40, 448, 320}));
    EXPECT_EQ(fitPictureOf(800, 600, 640, 400), (PictureRect{53, 0, 533, 400}));
    struct Case {
        int x, y, px, py;
    } const cases[] = {
        {192, 80, 0, 0},   {193, 81, 0, 0},       {194, 82, 1, 1},  {1087, 719, 447, 319},
        {191, 79, -1, -1}, {1088, 720, 448, 320}, {0, 0, -96, -40},
    };
    const PictureRect at{192, 80, 896, 640};
    for (const Case& c : cases) {
        int px = 0, py = 0;
        pictureLocation(at, 448, 320, c.x, c.y, px, py);
        EXPECT_EQ(px, c.px) << c.x << "," << c.y;
        EXPECT_EQ(py, c.py) << c.x << "," << c.y;
    }
}

}  // namespace
}  // namespace quillon
