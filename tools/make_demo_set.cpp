// Writes the demo KiSS set: a doll and a few clothes drawn from simple shapes, a KCF and a
// KISS.CNF.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/charset/cp932.h"

namespace {

// Colour indices of the demo palette (index 0 is the see-through colour of a cel).
enum Colour : std::uint8_t {
    // Also the background: a new Picture is filled with it, outlineEdges takes it as outside a
    // shape, and filling with it cuts a hole.
    clear = 0,
    skin = 1,
    skinShade = 2,
    hair = 3,
    hairDark = 4,
    // From here to hatDark the values must stay consecutive, since kcfBytes recolours them as one
    // range.
    shirt = 5,
    shirtDark = 6,
    skirt = 7,
    skirtDark = 8,
    hat = 9,
    hatDark = 10,
    shoe = 11,
    white = 12,
    eye = 13,
    mouth = 14,
    // The highest value possible, as celBytes packs each pixel into four bits.
    outline = 15
};

// A 4-bit picture being drawn.
struct Picture {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), clear) {}
    void set(int x, int y, std::uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<std::size_t>(y * width + x)] = c;
    }
    // Fills every pixel for which the predicate holds.
    void fill(const std::function<bool(int, int)>& inside, std::uint8_t c) {
        // Only pixels of the picture are visited, so a shape may reach past its edge: the hat's
        // ellipse is centred on y 34 of a 34-row picture, and just its upper part is drawn.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (inside(x, y)) set(x, y, c);
    }
    void ellipse(int cx, int cy, int rx, int ry, std::uint8_t c) {
        fill(
            [=](int x, int y) {
                // The radii must not be zero. The rim counts as inside, so an ellipse spans 2 * rx
                // + 1 pixels: the brim with rx 55 around x 55 covers 0 to 110, the full width of
                // 111.
                const double dx = (x - cx) / double(rx), dy = (y - cy) / double(ry);
                return dx * dx + dy * dy <= 1.0;
            },
            c);
    }
    void rect(int x0, int y0, int x1, int y1, std::uint8_t c) {
        fill([=](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }, c);
    }
    // A trapezoid from (top width at y0) to (bottom width at y1), centred on cx.
    void trapezoid(int cx, int y0, int topHalf, int y1, int bottomHalf, std::uint8_t c) {
        fill(
            [=](int x, int y) {
                if (y < y0 || y > y1) return false;
                // t runs from 0 at y0 to 1 at y1, and the replaced divisor keeps a one-row shape
                // from dividing by zero. The torso narrows from 24 to 18 over rows 72 to 150, so
                // at y 111 t is 0.5, half is 21 and x runs from 27 to 69.
                const double t = (y - y0) / double(y1 - y0 == 0 ? 1 : y1 - y0);
                const double half = topHalf + t * (bottomHalf - topHalf);
                return x >= cx - half && x <= cx + half;
            },
            c);
    }
    // Draws an outline around every coloured area.
    void outlineEdges() {
        std::vector<std::uint8_t> copy = pixels;
        auto at = [&](int x, int y) -> std::uint8_t {
            // Beyond the picture counts as clear, so a shape touching the border gets its outline
            // there too.
            if (x < 0 || y < 0 || x >= width || y >= height) return clear;
            return copy[static_cast<std::size_t>(y * width + x)];
        };
        // The outline replaces the shape's own edge pixels and does not enlarge it. Only the four
        // direct neighbours decide, not the diagonal ones.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y) != clear && (at(x - 1, y) == clear || at(x + 1, y) == clear ||
                                          at(x, y - 1) == clear || at(x, y + 1) == clear))
                    set(x, y, outline);
    }
};

// The cel file: width and height little-endian, then rows of 4-bit pixels,
// high nibble left, an odd row ending in one fill nibble.
std::string celBytes(const Picture& p) {
    std::string out;
    out += static_cast<char>(p.width & 0xFF);
    out += static_cast<char>(p.width >> 8);
    out += static_cast<char>(p.height & 0xFF);
    out += static_cast<char>(p.height >> 8);
    for (int y = 0; y < p.height; ++y) {
        // Each row starts on a new byte: the hair, 101 pixels wide, takes 51 bytes a row, and the
        // low nibble of the last one is clear.
        for (int x = 0; x < p.width; x += 2) {
            const std::uint8_t hi = p.pixels[static_cast<std::size_t>(y * p.width + x)];
            const std::uint8_t lo = x + 1 < p.width
                                        ? p.pixels[static_cast<std::size_t>(y * p.width + x + 1)]
                                        : std::uint8_t{clear};
            out += static_cast<char>((hi << 4) | lo);
        }
    }
    return out;
}

struct Rgb {
    int r, g, b;  // levels 0-15
};

// Ten palette groups: group 0 as drawn, the others recolour the clothes.
std::string kcfBytes() {
    const Rgb base[16] = {{0, 0, 0},    {15, 13, 11}, {13, 10, 8}, {9, 5, 2},
                          {6, 3, 1},    {4, 7, 14},   {2, 4, 10},  {14, 3, 4},
                          {10, 1, 2},   {15, 13, 3},  {11, 8, 1},  {3, 2, 2},
                          {15, 15, 15}, {2, 6, 9},    {15, 8, 9},  {1, 1, 1}};
    std::string out;
    for (int g = 0; g < 10; ++g) {
        for (int c = 0; c < 16; ++c) {
            Rgb rgb = base[c];
            if (g > 0 && c >= shirt && c <= hatDark) {
                // Rotate the clothes' colours through the groups.
                const int shift = g % 3;
                // The levels are copied first because the assignment below overwrites rgb while
                // picking from all three. The shirt's {4, 7, 14} becomes {7, 14, 4} with shift 1
                // and {14, 4, 7} with shift 2; groups 3, 6 and 9 have shift 0 and keep the base
                // colours.
                const int v[3] = {rgb.r, rgb.g, rgb.b};
                rgb = {v[(0 + shift) % 3], v[(1 + shift) % 3], v[(2 + shift) % 3]};
            }
            // Two bytes a colour, red and blue sharing the first and green alone in the second:
            // {4, 7, 14} gives 4E 07. Ten groups of 16 colours make 320 bytes.
            out += static_cast<char>((rgb.r << 4) | rgb.b);
            out += static_cast<char>(rgb.g);
        }
    }
    return out;
}

struct DemoCel {
    // At most 12 characters, since cnfBytes subtracts the length from 12 as an unsigned number to
    // pad the column.
    std::string name;
    // Index into the 128 positions of a set record. Cels may share an object, as the hat and its
    // brim do; they need the same x and y, because the later cel's position overwrites the earlier
    // one's.
    int object;
    int fix;
    Picture picture;
    int x, y;          // position of the object
    std::string sets;  // 20 characters
    std::string comment;
};

std::vector<DemoCel> demoCels() {
    std::vector<DemoCel> cels;
    const std::string all = "0 1 2 3 4 5 6 7 8 9 ";

    Picture body(96, 250);
    body.ellipse(48, 34, 26, 30, skin);         // head
    body.rect(42, 60, 54, 74, skinShade);       // neck
    body.trapezoid(48, 72, 24, 150, 18, skin);  // torso
    body.trapezoid(20, 78, 5, 160, 4, skin);    // left arm
    body.trapezoid(76, 78, 5, 160, 4, skin);    // right arm
    body.trapezoid(36, 150, 9, 240, 6, skin);   // left leg
    body.trapezoid(60, 150, 9, 240, 6, skin);   // right leg
    // The outline comes before the eyes and mouth, so that these are painted over the finished
    // body.
    body.outlineEdges();
    body.ellipse(38, 36, 4, 5, eye);
    body.ellipse(58, 36, 4, 5, eye);
    body.set(39, 34, white);
    body.set(59, 34, white);
    body.rect(43, 50, 53, 52, mouth);
    cels.push_back({"BODY.CEL", 0, 0, body, 176, 40, all, "ボディ"});

    Picture hairPic(101, 80);
    hairPic.ellipse(50, 36, 32, 34, hair);
    hairPic.rect(18, 36, 30, 79, hair);
    hairPic.rect(70, 36, 82, 79, hair);
    // Cut before outlineEdges, so that the opening gets an outline as well.
    hairPic.fill([](int x, int y) { return y > 30 && x > 30 && x < 70; }, clear);  // the face
    hairPic.outlineEdges();
    hairPic.rect(44, 6, 56, 10, hairDark);
    cels.push_back({"HAIR.CEL", 1, 0, hairPic, 173, 38, all, "髪"});

    Picture shirtPic(63, 70);
    shirtPic.trapezoid(31, 0, 22, 69, 18, shirt);
    shirtPic.trapezoid(5, 2, 5, 40, 5, shirt);
    shirtPic.trapezoid(57, 2, 5, 40, 5, shirt);
    shirtPic.fill([](int x, int y) { return y < 8 && x > 24 && x < 38; }, clear);  // the collar
    shirtPic.outlineEdges();
    shirtPic.rect(30, 12, 32, 66, shirtDark);
    cels.push_back({"SHIRT.CEL", 2, 0, shirtPic, 193, 115, "0 1 2     5 6 7 8 9 ", "シャツ"});

    Picture skirtPic(77, 55);
    skirtPic.trapezoid(38, 0, 20, 54, 38, skirt);
    skirtPic.outlineEdges();
    for (int x = 8; x < 77; x += 12) skirtPic.rect(x, 10, x + 1, 53, skirtDark);
    cels.push_back({"SKIRT.CEL", 3, 0, skirtPic, 186, 185, "0 1   3 4 5 6 7 8 9 ", "スカート"});

    Picture hatPic(70, 34);
    hatPic.ellipse(35, 34, 26, 30, hat);
    hatPic.outlineEdges();
    hatPic.rect(10, 26, 60, 30, hatDark);
    cels.push_back({"HAT.CEL", 4, 0, hatPic, 189, 6, "0     3   5   7   9 ", "帽子"});

    Picture brimPic(111, 11);
    brimPic.ellipse(55, 5, 55, 5, hatDark);
    brimPic.outlineEdges();
    cels.push_back({"HAT_.CEL", 4, 0, brimPic, 189, 6, "0     3   5   7   9 ", "帽子のつば"});

    Picture shoesPic(73, 16);
    shoesPic.ellipse(14, 9, 14, 7, shoe);
    shoesPic.ellipse(58, 9, 14, 7, shoe);
    shoesPic.outlineEdges();
    cels.push_back({"SHOES.CEL", 5, 3, shoesPic, 187, 276, all, "くつ"});
    return cels;
}

// The set record of set s, broken below 80 characters as the editor writes it.
std::string setRecord(int s, const std::vector<std::string>& positions) {
    std::string out = "$0 ";
    out[1] = static_cast<char>('0' + (s % 2));  // palette groups 0 and 1 alternate
    // Length of the current line so far, starting with the three characters of the "$0 " prefix.
    std::size_t count = 3;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        out += positions[i];
        if (i + 1 == positions.size()) break;
        out += ' ';
        count += positions[i].size() + 1;
        // Looks ahead to the next position and its space, and breaks before they would bring the
        // line to 80. With "*" throughout, the first line takes 38 of them and ends at 79
        // characters, the last being a space.
        if (count + positions[i + 1].size() + 1 >= 80) {
            out += "\r\n ";
            // The space that opens a continuation line is counted already.
            count = 1;
        }
    }
    return out + "\r\n";
}

std::string cnfBytes(const std::vector<DemoCel>& cels) {
    std::string rule = ";";
    for (int i = 0; i < 39; ++i) rule += "-=";
    std::string out = rule + "\r\n;     KISS.CNF\r\n" + rule + "\r\n\r\n";
    out += "(448,320)\r\n%DEMO.KCF\r\n[0\r\n\r\n\r\n";
    for (const DemoCel& c : cels) {
        std::string line = "#" + std::to_string(c.object);
        // A zero fix value is left out: the shoes get "#5.3", the body just "#0".
        if (c.fix != 0) line += "." + std::to_string(c.fix);
        // The comment is held as UTF-8 and converted here, so the string returned is CP932 and
        // must be written as raw bytes.
        line += "\t" + c.name + std::string(12 - c.name.size(), ' ') + " : " + c.sets + ";" +
                quillon::cp932::fromUtf8(c.comment);
        out += line + "\r\n";
    }
    out += "\r\n\r\n";
    for (int s = 0; s < 10; ++s) {
        // An object without a visible cel in this set keeps its "*", so every record lists all 128
        // places.
        std::vector<std::string> positions(128, "*");
        for (const DemoCel& c : cels) {
            // Set digits stand at even offsets with a space between them. The skirt's "0 1   3"
            // has a blank at offset 4, so object 3 gets no position in set 2.
            if (c.sets[static_cast<std::size_t>(2 * s)] != ' ') {
                positions[static_cast<std::size_t>(c.object)] =
                    std::to_string(c.x) + "," + std::to_string(c.y);
            }
        }
        out += setRecord(s, positions);
    }
    return out + "\r\n";
}

bool writeFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the "\r\n" pairs and the cel and palette bytes from being translated on
    // platforms that convert line ends.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open needs no check of its own: the stream stays in its failed state, the write
    // does nothing and the result is false.
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_set DIRECTORY\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::error_code ec;
    // With the error code overload a failure is reported through ec and not thrown; a directory
    // that already exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "make_demo_set: cannot create " << dir << "\n";
        return 1;
    }
    const std::vector<DemoCel> cels = demoCels();
    bool ok =
        writeFile(dir + "/DEMO.KCF", kcfBytes()) && writeFile(dir + "/KISS.CNF", cnfBytes(cels));
    // After the first failure no further file is written, but those already written stay in the
    // directory.
    for (const DemoCel& c : cels) ok = ok && writeFile(dir + "/" + c.name, celBytes(c.picture));
    if (!ok) {
        std::cerr << "make_demo_set: cannot write the set into " << dir << "\n";
        return 1;
    }
    return 0;
}
