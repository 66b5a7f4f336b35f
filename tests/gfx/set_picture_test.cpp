// The set picture of a hand-built set: cel order, transparency, colours, places, the field and its
// bounds.
#include "gfx/set_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/gfx_fixture.h"
#include "image/decode_image.h"
#include "kiss/cnf_reader.h"
#include "kiss/recording_report.h"
#include "kiss/set_model.h"
#include "platform/picture/png_writer.h"

namespace quillon::test {
namespace {

// An old palette file: ten groups of sixteen 12-bit colours; colour i of
// group g is (i, g, 15 - i), so every colour names its number and group.
std::vector<std::uint8_t> numberedKcf() {
    return oldKcf([](int g, int i) { return std::array<int, 3>{i, g, 15 - i}; });
}

// The 8-bit colour old palette colour i of group g shows as.
Rgba kcfColour(int i, int g) {
    return {static_cast<std::uint8_t>(17 * i), static_cast<std::uint8_t>(17 * g),
            static_cast<std::uint8_t>(17 * (15 - i)), 255};
}

// A cel of one colour number, w x h.
std::vector<std::uint8_t> solidCel(int w, int h, int number) {
    return celFile(w, h, std::vector<std::vector<int>>(h, std::vector<int>(w, number)));
}

class SetPictureTest : public GfxFixture {
  protected:
    // Reads the CNF text into the model and builds set s.
    void build(const std::string& cnf, int s) {
        CnfReader reader(set, report, files);
        reader.readBytes(cnf);
        picture.build(set, files, s);
    }
    SetModel set;
    RecordingReport report;
    SetPicture picture;
};

// Two overlapping cels of one object and a third of another object: the
// first cel line is on top, its colour 0 lets the cel below show, where no
// cel is the field shows colour 0 of the set's group; positions come from
// the set's record, the group from its '$'.
TEST_F(SetPictureTest, FirstCelLineOnTopAndColourZeroTransparent) {
    writeBytes("PAL.KCF", numberedKcf());
    // TOP: 4 x 2, a hole (colour 0) in its left half.
    writeBytes("TOP.CEL", celFile(4, 2, {{0, 0, 5, 5}, {0, 0, 5, 5}}));
    writeBytes("UNDER.CEL", solidCel(6, 4, 7));
    writeBytes("OTHER.CEL", solidCel(2, 2, 9));
    build(
        "%PAL.KCF\r\n(20,10)\r\n[3\r\n"
        "#0 TOP.CEL :0 1\r\n#0 UNDER.CEL :0 1\r\n#1 OTHER.CEL :1\r\n"
        "$2 1,1 10,5\r\n$4 2,2 12,6\r\n",
        1);
    const Picture& p = picture.picture();
    ASSERT_EQ(p.width, 20);
    ASSERT_EQ(p.height, 10);
    EXPECT_EQ(p.border, kcfColour(3, 4));

    struct Case {
        int x, y;
        Rgba colour;
        const char* cel;  // the cel picked there; "" for the field
    } const cases[] = {
        {4, 2, kcfColour(5, 4), "TOP.CEL"},    // TOP over UNDER
        {2, 2, kcfColour(7, 4), "UNDER.CEL"},  // TOP's colour 0: UNDER shows
        {7, 5, kcfColour(7, 4), "UNDER.CEL"},  // UNDER alone
        {12, 6, kcfColour(9, 4), "OTHER.CEL"}, {13, 7, kcfColour(9, 4), "OTHER.CEL"},
        {1, 1, kcfColour(0, 4), ""},  // left of and above the object
        {8, 2, kcfColour(0, 4), ""},  // right of UNDER
        {14, 8, kcfColour(0, 4), ""},          {19, 9, kcfColour(0, 4), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(p.at(c.x, c.y), c.colour);
        const CelEntry* e = picture.celAt(c.x, c.y);
        EXPECT_EQ(e == nullptr ? std::string() : e->name.str(), c.cel);
    }
    EXPECT_EQ(picture.objectRect(0), (FieldRect{2, 2, 6, 4}));
    EXPECT_EQ(picture.unreadable(), 0);

    // Set 0 shows only the object 0, at its place there, in group 2.
    picture.build(set, files, 0);
    EXPECT_EQ(picture.cels().size(), 2u);
    EXPECT_EQ(picture.picture().at(3, 1), kcfColour(5, 2));
    EXPECT_EQ(picture.celAt(12, 6), nullptr);
}

// Headed cels stand at their object's place plus their own offsets; a 32-bit
// cel is blended by its alpha over what lies beneath; a deleted cel, a cel of
// the right column and a cel not in the set are not drawn; "*" is 0,0; a
// missing cel is left out and counted.
TEST_F(SetPictureTest, OffsetsAlphaAndWhatIsLeftOut) {
    // 24-bit palette, one palette of 4 colours: 0 black, 1 red, 2 green, 3 blue.
    writeBytes("P.KCF", kissKcf(24, 4, 1, {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}));
    // An 8-bit cel 2 x 1 at offset (3, 1), numbers 1 and 2.
    writeBytes("EIGHT.CEL", kissCel(8, 2, 1, 3, 1, {1, 2}));
    // A 32-bit cel 2 x 1 at offset (1, 0): half-transparent white, then alpha 0.
    writeBytes("GLASS.CEL", kissCel(32, 2, 1, 1, 0, {255, 255, 255, 128, 9, 9, 9, 0}, 0x21));
    writeBytes("BLUE.CEL", kissCel(8, 4, 1, 0, 0, {3, 3, 3, 3}));
    build(
        "%P.KCF\r\n(8,4)\r\n"
        "#0 GLASS.CEL :0\r\n#1 EIGHT.CEL :0\r\n#2 BLUE.CEL :0\r\n"
        "#3 GONE.CEL :0\r\n#2 EIGHT.CEL :1\r\n"
        "$0 3,1 0,0 *\r\n",
        0);
    {
        const Picture& p = picture.picture();
        EXPECT_EQ(p.at(3, 1), (Rgba{255, 0, 0, 255}));  // EIGHT: 0,0 plus its offset 3,1
        // GLASS: 3,1 plus its offset 1,0; white at alpha 128 over EIGHT's green.
        EXPECT_EQ(p.at(4, 1), (Rgba{128, 255, 128, 255}));
        EXPECT_EQ(picture.celAt(4, 1)->name.str(), "GLASS.CEL");
        EXPECT_EQ(p.at(5, 1), (Rgba{0, 0, 0, 255}));  // GLASS's alpha 0: the field
        EXPECT_EQ(picture.celAt(5, 1), nullptr);
        EXPECT_EQ(p.at(0, 0), (Rgba{0, 0, 255, 255}));  // BLUE at "*": 0,0
        EXPECT_EQ(p.at(0, 1), (Rgba{0, 0, 0, 255}));
        EXPECT_EQ(picture.unreadable(), 1);    // GONE.CEL
        EXPECT_EQ(picture.cels().size(), 3u);  // EIGHT.CEL's second line is in set 1 only
    }
    // Deleted, BLUE is no longer drawn.
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (e->name == "BLUE.CEL") e->flags |= CelFlag::deleted;
    }
    picture.build(set, files, 0);
    EXPECT_EQ(picture.picture().at(0, 0), (Rgba{0, 0, 0, 255}));
    // Moving object 1 by 2,2 moves EIGHT: out of GLASS's way.
    picture.moveObject(1, 2, 2);
    EXPECT_EQ(picture.picture().at(4, 1), (Rgba{128, 128, 128, 255}));  // white over black
    EXPECT_EQ(picture.picture().at(5, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(picture.objectRect(1), (FieldRect{5, 3, 2, 1}));
}

// An image cel stands at its object's place in its own colours, the cels
// around it as always; without the decoders it is left out and counted.
TEST_F(SetPictureTest, ImageCelsThroughTheDecoders) {
    const std::uint8_t rgb[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::string png = encodePng(3, 2, rgb);
    ASSERT_FALSE(png.empty());
    writeBytes("IMG.PNG", std::vector<std::uint8_t>(png.begin(), png.end()));
    writeBytes("PAL.KCF", numberedKcf());
    writeBytes("UNDER.CEL", solidCel(8, 4, 7));
    CnfReader reader(set, report, files);
    reader.readBytes("%PAL.KCF\r\n(10,6)\r\n#0 IMG.PNG :0\r\n#1 UNDER.CEL :0\r\n$0 5,1 0,0\r\n");
    LinkedImageDecoder images;
    picture.build(set, files, 0, &images);
    const Picture& p = picture.picture();
    EXPECT_EQ(p.at(5, 1), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(p.at(7, 2), (Rgba{7, 8, 9, 255}));
    EXPECT_EQ(picture.celAt(6, 2)->name.str(), "IMG.PNG");
    EXPECT_EQ(p.at(4, 1), kcfColour(7, 0));  // UNDER beside it
    EXPECT_EQ(picture.objectRect(0), (FieldRect{5, 1, 3, 2}));
    picture.build(set, files, 0);
    EXPECT_EQ(picture.unreadable(), 1);
    EXPECT_EQ(picture.picture().at(5, 1), kcfColour(7, 0));
}

// The play field: the CNF's size, the default without one or with one that
// cannot be read, each side held at the largest drawn.
TEST_F(SetPictureTest, FieldSize) {
    struct Case {
        const char* line;
        int width, height;
    } const cases[] = {
        {"(448,320)\r\n", 448, 320},
        {"", 640, 400},
        {"(abc)\r\n", defaultFieldWidth, defaultFieldHeight},
        {"(0,200)\r\n", defaultFieldWidth, defaultFieldHeight},
        {"( 300 , 200 )\r\n", 300, 200},
        {"(99999,3)\r\n", maxFieldSide, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetModel model;
        CnfReader reader(model, report, files);
        reader.readBytes(std::string(c.line) + "#0 NONE.CEL :0\r\n");
        int w = 0, h = 0;
        fieldSizeOf(model, w, h);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

// Only the rows and columns of a cel that reach the field are read: a huge
// cel far outside the field costs nothing, one across its corner gives just
// that corner.
TEST_F(SetPictureTest, ReadsOnlyWhatReachesTheField) {
    const int w = 3000, h = 2000;
    writeBytes("HUGE.CEL", kissCel(8, w, h, 0, 0, std::vector<std::uint8_t>(w * h, 1)));
    writeBytes("P.KCF", kissKcf(24, 2, 1, {0, 0, 0, 10, 20, 30}));
    PlacedCel placed;
    const CelPalette none{};
    ASSERT_EQ(readPlacedCel(files, "HUGE.CEL", -2998, -1999, none, {0, 0, 10, 10}, placed), 0);
    EXPECT_EQ(placed.whole, (FieldRect{-2998, -1999, w, h}));
    EXPECT_EQ(placed.part, (FieldRect{0, 0, 2, 1}));
    EXPECT_EQ(placed.pixels.width * placed.pixels.height, 2);
    ASSERT_EQ(readPlacedCel(files, "HUGE.CEL", 50, 50, none, {0, 0, 10, 10}, placed), 0);
    EXPECT_TRUE(placed.part.empty());
    // A file shorter than its header says draws nothing.
    writeBytes("SHORT.CEL", kissCel(8, 4, 4, 0, 0, {1, 1, 1}));
    EXPECT_EQ(readPlacedCel(files, "SHORT.CEL", 0, 0, none, {0, 0, 10, 10}, placed), 100);
}

}  // namespace
}  // namespace quillon::test
