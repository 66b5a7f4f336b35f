// Image cels on screen (GIF, PNG, JPEG, BMP) as 32-bit cels are drawn, the files they refuse, one
// palette for the page's pictures, and a background that no picture vanishes into.
#include <filesystem>
#include <tuple>

#include "gfx/cel_renderer.h"
#include "gfx/gfx_fixture.h"
#include "gfx/palette_bank.h"
#include "image/decode_image.h"
#include "platform/picture/frame.h"
#include "support/corpus.h"
#include "support/image_files.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;
using Rgb = std::tuple<int, int, int>;

class ImageCelTest : public GfxFixture {
  protected:
    LinkedImageDecoder decoder;
    PaletteBank palette{graphics, files};
    CelRenderer renderer{graphics, files, palette, &decoder};

    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        GfxFixture::writeBytes(name, bytes);
    }
    // A 32-bit cel file of the picture (blue, green, red, alpha rows).
    static std::vector<std::uint8_t> thirtyTwoBitCel(const TestPicture& p) {
        std::vector<std::uint8_t> rows;
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
            rows.insert(rows.end(), {p.rgba[i + 2], p.rgba[i + 1], p.rgba[i], p.rgba[i + 3]});
        }
        return kissCel(32, p.width, p.height, 0, 0, rows, 0x21);
    }
};

// Every pixel of a picture of 32 x 32 colours in steps of 8: more than a
// palette holds, so it is quantised and takes all 255 entries.
TestPicture manyColours(int width, int height) {
    TestPicture p{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            p.rgba.insert(p.rgba.end(), {static_cast<std::uint8_t>(8 * (x % 32)),
                                         static_cast<std::uint8_t>(8 * (y % 32)), 128, 255});
        }
    }
    return p;
}

const TestPicture fourColours =
    blockPicture(6, 4, {{200, 10, 30, 255}, {0, 255, 0, 255}, {17, 34, 51, 255}, {9, 9, 9, 0}});

// Each format at the lower right: 256-colour mode, the picture's size, its
// colours on screen, its clear pixels (GIF, PNG) showing what lay beneath.
TEST_F(ImageCelTest, ImageCelsAreDrawnAsThirtyTwoBitCels) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool keepsClear;
        int tolerance;
    };
    const Case cases[] = {
        {"A.GIF", gifFile(fourColours), true, 0},
        {"a.png", pngFile(fourColours), true, 0},
        {"A.JPG", jpegFile(fourColours), false, 24},
        {"A.BMP", bmpFile(fourColours, 24), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graphics.open();
        graphics.setMode(GraphicsMode::twoHundredFiftySixColours);
        std::fill(graphics.pixels(), graphics.pixels() + GraphicsPort::pixelCount, 99);
        writeBytes(c.name, c.bytes);
        ASSERT_EQ(renderer.draw(c.name, DisplayCorner::lowerRight, {"", 0, 1}), 0);
        EXPECT_EQ(renderer.imageError(), ImageError::none);
        EXPECT_EQ(graphics.mode(), GraphicsMode::twoHundredFiftySixColours);
        EXPECT_EQ(renderer.size(), (CelSize{6, 4}));
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) {
                const std::uint8_t* want =
                    &fourColours.rgba[static_cast<std::size_t>(y * 6 + x) * 4];
                const int n = graphics.pixels()[(396 + y) * 640 + 634 + x];
                if (want[3] == 0 && c.keepsClear) {
                    EXPECT_EQ(n, 99) << x << "," << y;
                    continue;
                }
                const auto [r, g, b] = rgbAt(634 + x, 396 + y);
                EXPECT_LE(std::abs(r - want[0]), c.tolerance) << x << "," << y;
                EXPECT_LE(std::abs(g - want[1]), c.tolerance) << x << "," << y;
                EXPECT_LE(std::abs(b - want[2]), c.tolerance) << x << "," << y;
            }
        }
        EXPECT_EQ(graphics.pixels()[395 * 640 + 634], 99);  // above it: untouched
    }
}

// An image that gives no picture draws nothing, says why, and leaves the
// renderer as it was (the cel before stays the one on screen).
TEST_F(ImageCelTest, AnImageThatGivesNoPictureDrawsNothingAndSaysWhy) {
    std::vector<std::uint8_t> huge = gifFile(fourColours);
    huge[6] = 0xFF;  // logical screen 65535 wide
    huge[7] = 0xFF;
    std::vector<std::uint8_t> cut = pngFile(fourColours);
    cut.resize(cut.size() / 2);
    const std::vector<std::uint8_t> notAnImage = {'K', 'i', 'S', 'S', 0x21, 32};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool withDecoder;
        ImageError why;
    };
    const Case cases[] = {
        {"HUGE.GIF", huge, true, ImageError::tooLarge},
        {"CUT.PNG", cut, true, ImageError::damaged},
        {"CEL.GIF", notAnImage, true, ImageError::unknownForm},
        {"EMPTY.BMP", {}, true, ImageError::unknownForm},
        {"FINE.GIF", gifFile(fourColours), false, ImageError::unavailable},
    };
    writeBytes("FIRST.CEL", kissCel(8, 2, 1, 0, 0, {1, 2}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.name, c.bytes);
        CelRenderer r(graphics, files, palette, c.withDecoder ? &decoder : nullptr);
        ASSERT_EQ(r.draw("FIRST.CEL", DisplayCorner::upperLeft), 0);
        const std::vector<std::uint8_t> before(graphics.pixels(),
                                               graphics.pixels() + GraphicsPort::pixelCount);
        const std::uint64_t generation = graphics.generation();
        EXPECT_EQ(r.draw(c.name, DisplayCorner::lowerRight, {"", 0, 1}), invalidFormatResult);
        EXPECT_EQ(r.imageError(), c.why);
        EXPECT_EQ(r.size(), (CelSize{2, 1}));
        EXPECT_EQ(graphics.generation(), generation);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), graphics.pixels()));
    }
    // A cel drawn after it clears the reason.
    EXPECT_EQ(renderer.draw("HUGE.GIF", DisplayCorner::upperLeft), invalidFormatResult);
    EXPECT_EQ(renderer.draw("FIRST.CEL", DisplayCorner::upperLeft), 0);
    EXPECT_EQ(renderer.imageError(), ImageError::none);
}

// One page, one palette: a picture whose colours do not fit beside those
// of the page's pictures wipes the page first, so nothing on it turns to
// noise; pictures of few colours share the palette and all stay exact.
TEST_F(ImageCelTest, APictureInOtherColoursFindsThePageWipedOrSharesItsPalette) {
    writeBytes("MANY1.CEL", thirtyTwoBitCel(manyColours(64, 64)));
    writeBytes("MANY2.CEL", thirtyTwoBitCel(manyColours(48, 40)));
    writeBytes("FEW.GIF", gifFile(fourColours));
    writeBytes("FEW.PNG", pngFile(blockPicture(6, 4, {{250, 250, 0, 255}, {0, 0, 250, 255}})));
    writeBytes("PAL.KCF", kissKcf(24, 2, 1, {0, 0, 0, 10, 200, 10}));
    writeBytes("EIGHT.CEL", kissCel(8, 3, 1, 0, 0, {1, 1, 1}));
    // The frame outside the cel drawn last shows only the background.
    auto onlyTheLastCel = [&](int x0, int y0, int w, int h) {
        Frame frame;
        composeGraphics(graphics, frame);
        auto at = [&](int x, int y) {
            const std::uint8_t* p = &frame.rgb[static_cast<std::size_t>((y * 640 + x) * 3)];
            return Rgb(p[0], p[1], p[2]);
        };
        const Rgb background = at(0, 0);
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (x >= x0 && x < x0 + w && y >= y0 && y < y0 + h) continue;
                if (at(x, y) != background) return false;
            }
        }
        return true;
    };
    struct Step {
        const char* cel;
        CelColours colours;
        int corner;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case wiped[] = {
        {"two quantised 32-bit cels",
         {{"MANY1.CEL", {"", 0, 1}, DisplayCorner::upperLeft},
          {"MANY2.CEL", {"", 0, 1}, DisplayCorner::lowerRight}}},
        {"a few colours beside a full palette",
         {{"MANY1.CEL", {"", 0, 1}, DisplayCorner::upperLeft},
          {"FEW.PNG", {"", 0, 1}, DisplayCorner::lowerRight}}},
        {"an 8-bit cel after a 32-bit one",
         {{"FEW.GIF", {"", 0, 1}, DisplayCorner::upperLeft},
          {"EIGHT.CEL", {"PAL.KCF", 0, 1}, DisplayCorner::lowerRight}}},
        {"a 32-bit cel after an 8-bit one",
         {{"EIGHT.CEL", {"PAL.KCF", 0, 1}, DisplayCorner::upperLeft},
          {"FEW.PNG", {"", 0, 1}, DisplayCorner::lowerRight}}},
    };
    for (const Case& c : wiped) {
        SCOPED_TRACE(c.what);
        graphics.open();
        for (const Step& s : c.steps) ASSERT_EQ(renderer.draw(s.cel, s.corner, s.colours), 0);
        const CelSize last = renderer.size();
        EXPECT_TRUE(onlyTheLastCel(640 - last.width, 400 - last.height, last.width, last.height));
    }

    // Two pictures of few colours: both on the page in their own colours.
    graphics.open();
    ASSERT_EQ(renderer.draw("FEW.GIF", DisplayCorner::upperLeft, {"", 0, 1}), 0);
    ASSERT_EQ(renderer.draw("FEW.PNG", DisplayCorner::lowerRight, {"", 0, 1}), 0);
    EXPECT_EQ(rgbAt(0, 0), Rgb(200, 10, 30));
    EXPECT_EQ(rgbAt(1, 0), Rgb(0, 255, 0));
    EXPECT_EQ(rgbAt(2, 0), Rgb(17, 34, 51));
    EXPECT_EQ(rgbAt(634, 396), Rgb(250, 250, 0));
    EXPECT_EQ(rgbAt(635, 396), Rgb(0, 0, 250));
}

// A palette cel in another palette file than the page's pictures wipes the
// page; in the same file (or with no file named) it goes beside them.
TEST_F(ImageCelTest, APaletteCelOfAnotherPaletteFileFindsThePageWiped) {
    writeBytes("A.KCF", kissKcf(24, 2, 1, {0, 0, 0, 200, 0, 0}));
    writeBytes("B.KCF", kissKcf(24, 2, 1, {0, 0, 0, 0, 0, 200}));
    writeBytes("ONE.CEL", kissCel(4, 2, 1, 0, 0, {0x11}));
    const std::tuple<const char*, const char*, int> cases[] = {
        {"A.KCF", "a.kcf", 1}, {"A.KCF", "", 1}, {"A.KCF", "B.KCF", 0}};
    for (const auto& [first, second, stays] : cases) {
        SCOPED_TRACE(std::string(first) + " then " + second);
        graphics.open();
        ASSERT_EQ(renderer.draw("ONE.CEL", DisplayCorner::upperLeft, {first, 0, 1}), 0);
        ASSERT_EQ(renderer.draw("ONE.CEL", DisplayCorner::lowerRight, {second, 0, 1}), 0);
        EXPECT_EQ(colourAt(0, 0), stays);
        EXPECT_EQ(colourAt(639, 399), 1);
    }
}

// A picture mostly of the page's black (or all of it) gets a background it
// does not use; one with black lines keeps the black page.
TEST_F(ImageCelTest, APictureNeverVanishesIntoTheBackground) {
    const std::vector<int> black = {0, 0, 0, 255}, nearBlack = {12, 8, 20, 255},
                           navy = {0, 0, 96, 255}, white = {255, 255, 255, 255};
    // The picture, whether the page stays black, and how many of its 64
    // pixels differ from the background.
    const std::tuple<const char*, TestPicture, bool, int> cases[] = {
        {"all black", blockPicture(8, 8, {black}), false, 64},
        {"all near black", blockPicture(8, 8, {nearBlack}), false, 64},
        {"black and the first other background", blockPicture(8, 8, {black, navy}), false, 64},
        {"all white", blockPicture(8, 8, {white}), true, 64},
        {"black lines on white", blockPicture(8, 8, {black, white, white}), true, 43},
    };
    for (const auto& [what, picture, blackPage, visible] : cases) {
        SCOPED_TRACE(what);
        writeBytes("P.CEL", thirtyTwoBitCel(picture));
        writeBytes("P.PNG", pngFile(picture));
        for (const char* cel : {"P.CEL", "P.PNG"}) {
            graphics.open();
            ASSERT_EQ(renderer.draw(cel, DisplayCorner::upperLeft, {"", 0, 1}), 0);
            Frame frame;
            composeGraphics(graphics, frame);
            auto at = [&](int x, int y) {
                const std::uint8_t* p = &frame.rgb[static_cast<std::size_t>((y * 640 + x) * 3)];
                return Rgb(p[0], p[1], p[2]);
            };
            const Rgb background = at(639, 399);
            EXPECT_EQ(background == Rgb(0, 0, 0), blackPage) << cel;
            int differ = 0;
            for (int i = 0; i < 64; ++i) differ += at(i % 8, i / 8) != background ? 1 : 0;
            EXPECT_EQ(differ, visible) << cel;
        }
    }
}

// Every image cel of the real sets, against its own decode: each opaque
// pixel on screen within the README's bound (a mean square error per
// channel below 20 on the 0-255 scale; GIF cels of at most 255 colours
// exact), each clear one showing the background.
TEST_F(ImageCelTest, EveryImageCelOfTheRealSetsShowsWithinTheColourBound) {
    const fs::path sets = corpusPath() / "sets";
    if (!fs::exists(sets)) GTEST_SKIP() << "no corpus at " << sets;
    int shown = 0;
    double worst = 0;
    for (const char* set : {"bathtime_ultrakiss", "freecell", "gifanimate"}) {
        DosFiles setFiles((sets / set).string());
        PaletteBank setPalette(graphics, setFiles);
        CelRenderer r(graphics, setFiles, setPalette, &decoder);
        for (const auto& e : fs::directory_iterator(sets / set)) {
            const std::string name = e.path().filename();
            if (imageFormatOfName(name) == ImageFormat::none) continue;
            SCOPED_TRACE(std::string(set) + "/" + name);
            const std::string bytes = readHostFile(e.path());
            RgbaPicture own;
            ASSERT_EQ(decodeImage(
                          {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, own),
                      ImageError::none);
            graphics.open();
            ASSERT_EQ(r.draw(name, DisplayCorner::upperLeft, {"", 0, 1}), 0);
            EXPECT_EQ(r.size(), (CelSize{static_cast<std::uint16_t>(own.width),
                                         static_cast<std::uint16_t>(own.height)}));
            Frame frame;
            composeGraphics(graphics, frame);
            const Rgb8 background = graphics.paletteEntry256(0);
            double squares = 0;
            long opaque = 0;
            for (int y = 0; y < std::min(own.height, 400); ++y) {
                for (int x = 0; x < std::min(own.width, 640); ++x) {
                    const std::uint8_t* want =
                        &own.rgba[(static_cast<std::size_t>(y) * own.width + x) * 4];
                    const std::uint8_t* got = &frame.rgb[static_cast<std::size_t>(y * 640 + x) * 3];
                    if (want[3] == 0) {
                        ASSERT_EQ(Rgb(got[0], got[1], got[2]),
                                  Rgb(background.r, background.g, background.b))
                            << x << "," << y;
                        continue;
                    }
                    for (int c = 0; c < 3; ++c) squares += (got[c] - want[c]) * (got[c] - want[c]);
                    ++opaque;
                }
            }
            const double error = opaque == 0 ? 0 : squares / (3.0 * static_cast<double>(opaque));
            EXPECT_LT(error, 20.0);
            if (imageFormatOfName(name) == ImageFormat::gif) {
                EXPECT_EQ(error, 0.0);
            }
            worst = std::max(worst, error);
            ++shown;
        }
    }
    EXPECT_EQ(shown, 79);  // every image file of the three sets
    RecordProperty("worst_mean_square_error", std::to_string(worst));
}

}  // namespace
}  // namespace quillon::test
