// Every cel of the real sets drawn with its set's palette, checked against a reader of the cel
// and palette file formats written here from their documents, independent of the program's own.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "gfx/cel_renderer.h"
#include "gfx/gfx_fixture.h"
#include "gfx/palette_bank.h"
#include "platform/picture/frame.h"
#include "support/corpus.h"
#include "support/host_files.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;

const fs::path corpusSets = corpusPath() / "sets";

std::vector<std::uint8_t> bytesOf(const fs::path& p) {
    const std::string bytes = readHostFile(p);
    return {bytes.begin(), bytes.end()};
}

int le16(const std::vector<std::uint8_t>& b, std::size_t i) {
    return b[i] | (b[i + 1] << 8);
}

// A cel as the format documents describe it. Old: width and height, then
// rows of 4-bit pixels (high nibble left), each row a whole number of bytes.
// Headed: "KiSS", mark 20h/21h, bits per pixel (4, 8 or 32), two reserved
// bytes, width, height, x and y offset, reserved up to byte 32, then rows of
// 4-bit pixels (rows end on a byte), 8-bit pixels, or blue, green, red, alpha.
struct ReferenceCel {
    bool headed = false;
    int bits = 4, width = 0, height = 0, x = 0, y = 0;
    std::vector<std::uint8_t> bytes;
    std::size_t data = 4;

    explicit ReferenceCel(const fs::path& p) : bytes(bytesOf(p)) {
        headed = bytes.size() >= 32 && std::equal(bytes.begin(), bytes.begin() + 4, "KiSS");
        if (headed) {
            bits = bytes[5];
            width = le16(bytes, 8);
            height = le16(bytes, 10);
            x = le16(bytes, 12);
            y = le16(bytes, 14);
            data = 32;
        } else {
            width = le16(bytes, 0);
            height = le16(bytes, 2);
        }
    }
    std::size_t rowBytes() const {
        return bits == 4 ? static_cast<std::size_t>(width + 1) / 2
                         : static_cast<std::size_t>(width) * (bits / 8);
    }
    // The palette number of pixel (c, r): 0-15 or 0-255.
    int number(int c, int r) const {
        const std::size_t row = data + static_cast<std::size_t>(r) * rowBytes();
        if (bits == 8) return bytes[row + c];
        const std::uint8_t b = bytes[row + c / 2];
        return c % 2 == 0 ? b >> 4 : b & 15;
    }
    // Blue, green, red, alpha of pixel (c, r) of a 32-bit cel.
    std::array<int, 4> bgra(int c, int r) const {
        const std::size_t at = data + static_cast<std::size_t>(r) * rowBytes() + 4 * c;
        return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
    }
};

// A palette file as documented. Old: 10 palettes of 16 colours, two bytes
// each (red << 4 | blue, then green). Headed: "KiSS", mark 10h, bits per
// colour (12 or 24), two reserved bytes, colours per palette, palettes,
// reserved up to byte 32, then the palettes, 12-bit colours as the old form,
// 24-bit colours as red, green, blue.
struct ReferenceKcf {
    int bits = 12, colours = 16, palettes = 10;
    std::vector<std::uint8_t> bytes;
    std::size_t data = 0;

    explicit ReferenceKcf(const fs::path& p) : bytes(bytesOf(p)) {
        if (bytes.size() >= 32 && std::equal(bytes.begin(), bytes.begin() + 4, "KiSS")) {
            bits = bytes[5];
            colours = le16(bytes, 8);
            palettes = le16(bytes, 10);
            data = 32;
        }
    }
    // The RGB the monitor shows for colour k of palette 0: in 16 colours
    // 4-bit levels (24-bit ones to the nearest), shown as 17 x L; in 256
    // colours 8-bit levels, 12-bit ones shown as 17 x L.
    std::tuple<int, int, int> shown(int k, bool twoHundredFiftySix) const {
        int l[3];
        if (bits == 12) {
            const std::size_t at = data + 2 * static_cast<std::size_t>(k);
            l[0] = bytes[at] >> 4;
            l[1] = std::min<int>(bytes[at + 1], 15);
            l[2] = bytes[at] & 15;
            for (int& v : l) v *= 17;
        } else {
            const std::size_t at = data + 3 * static_cast<std::size_t>(k);
            for (int i = 0; i < 3; ++i) {
                l[i] = bytes[at + i];
                if (!twoHundredFiftySix) l[i] = 17 * static_cast<int>(std::lround(l[i] / 17.0));
            }
        }
        return {l[0], l[1], l[2]};
    }
};

// The files of a set's directory by their lower-case names.
std::map<std::string, fs::path> filesOf(const fs::path& dir) {
    std::map<std::string, fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        out[lowerCase(e.path().filename())] = e.path();
    return out;
}

// The '%' palette files of a CNF in order and the "*n" of each cel line's
// first appearance, read by lines: "%name", "#object[.fix] name [*n] :".
struct ReferenceCnf {
    std::vector<std::string> palettes;
    std::map<std::string, int> paletteOf;

    explicit ReferenceCnf(const fs::path& p) {
        std::istringstream in(readHostFile(p));
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind('%', 0) == 0) {
                std::istringstream words(line.substr(1));
                std::string name;
                words >> name;
                palettes.push_back(lowerCase(name));
            } else if (line.rfind('#', 0) == 0) {
                std::istringstream words(line.substr(1));
                std::string object, name, rest;
                words >> object >> name;
                std::getline(words, rest);
                const auto star = rest.find('*');
                const auto colon = rest.find(':');
                int n = 0;
                if (star != std::string::npos && (colon == std::string::npos || star < colon)) {
                    n = std::atoi(rest.c_str() + star + 1);
                }
                paletteOf.emplace(lowerCase(name), n);
            }
        }
    }
    std::string paletteFor(const std::string& cel) const {
        const auto it = paletteOf.find(cel);
        const int n = it == paletteOf.end() ? 0 : it->second;
        return n < static_cast<int>(palettes.size()) ? palettes[n] : palettes[0];
    }
};

class CorpusCelsTest : public GfxFixture {
  protected:
    void SetUp() override {
        if (!fs::exists(corpusSets)) GTEST_SKIP() << "no corpus at " << corpusSets;
    }

    // Draws a cel of a set at the upper left in group 0 at full brightness
    // and checks every pixel of it on screen against the reference: the
    // palette's colour of the pixel's number, colour 0 beneath a
    // transparent pixel; for a 32-bit cel, black beneath alpha 0 and the
    // picture's colour within the quantiser's error. The mean square error
    // of a 32-bit cel is returned.
    double expectCelOnScreen(const std::string& set, const std::string& cel) {
        const fs::path dir = corpusSets / set;
        const auto names = filesOf(dir);
        const ReferenceCnf cnf([&] {
            for (const auto& [n, p] : names) {
                if (n.size() > 4 && n.substr(n.size() - 4) == ".cnf") return p;
            }
            return fs::path();
        }());
        const ReferenceCel ref(names.at(lowerCase(cel)));
        const std::string kcf = cnf.paletteFor(lowerCase(cel));
        DosFiles setFiles(dir.string());
        PaletteBank palette(graphics, setFiles);
        CelRenderer renderer(graphics, setFiles, palette);
        graphics.open();
        EXPECT_EQ(renderer.draw(cel, DisplayCorner::upperLeft, {kcf, 0, 1}), 0);
        Frame frame;
        composeGraphics(graphics, frame);
        const bool wide = ref.bits != 4;
        EXPECT_EQ(graphics.mode() == GraphicsMode::twoHundredFiftySixColours, wide);
        const ReferenceKcf pal(names.at(kcf));
        double squares = 0;
        long opaque = 0;
        const int columns = std::min(ref.width, 640 - ref.x);
        const int rows = std::min(ref.height, 400 - ref.y);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const std::size_t at =
                    static_cast<std::size_t>(((ref.y + r) * 640 + ref.x + c) * 3);
                const std::tuple<int, int, int> got = {frame.rgb[at], frame.rgb[at + 1],
                                                       frame.rgb[at + 2]};
                if (ref.bits == 32) {
                    const auto p = ref.bgra(c, r);
                    if (p[3] == 0) {
                        if (got != std::make_tuple(0, 0, 0)) {
                            ADD_FAILURE()
                                << cel << " pixel " << c << "," << r << " not transparent";
                            return -1;
                        }
                        continue;
                    }
                    const int dr = std::get<0>(got) - p[2], dg = std::get<1>(got) - p[1],
                              db = std::get<2>(got) - p[0];
                    squares += (dr * dr + dg * dg + db * db) / 3.0;
                    ++opaque;
                    continue;
                }
                const std::tuple<int, int, int> want = pal.shown(ref.number(c, r), wide);
                if (got != want) {
                    ADD_FAILURE() << cel << " pixel " << c << "," << r << " number "
                                  << ref.number(c, r);
                    return -1;
                }
            }
        }
        return opaque == 0 ? 0 : squares / static_cast<double>(opaque);
    }

    // Every cel file of a set.
    static std::vector<std::string> celsOf(const std::string& set) {
        std::vector<std::string> out;
        for (const auto& [n, p] : filesOf(corpusSets / set)) {
            if (n.size() > 4 && n.substr(n.size() - 4) == ".cel") out.push_back(p.filename());
        }
        return out;
    }
};

// A table of chosen cels: the largest of each depth, cels wider than the
// screen, cels of a set's later palette files, cels at large offsets.
TEST_F(CorpusCelsTest, ChosenCelsShowEveryPixelInTheirPalettesColours) {
    const std::pair<const char*, const char*> chosen[] = {
        {"aurora", "INTRO.CEL"},
        {"aurora", "GLOW.CEL"},
        {"lina", "BKG.CEL"},
        {"lina", "BANGS.CEL"},
        {"collideapart", "notes.cel"},
        {"collideapart", "zero.cel"},
        {"collideapart", "button1.cel"},
        {"lucca1r", "ROBOSHRN.CEL"},
        {"lucca1r", "HAT1.CEL"},
        {"lucca1r", "LFRHAIR.CEL"},
        {"litks13e", "BACK.CEL"},
        {"sk_kimux", "HAIR_B.CEL"},
    };
    for (const auto& [set, cel] : chosen) {
        SCOPED_TRACE(std::string(set) + "/" + cel);
        expectCelOnScreen(set, cel);
    }
}

// The 32-bit cels of altmap, each through a palette made for it: the mean
// square error per channel stays small.
TEST_F(CorpusCelsTest, ThirtyTwoBitCelsShowWithinTheQuantisersError) {
    double worst = 0;
    for (const std::string& cel : celsOf("altmap")) {
        SCOPED_TRACE(cel);
        const double error = expectCelOnScreen("altmap", cel);
        EXPECT_LT(error, 40.0);
        worst = std::max(worst, error);
    }
    RecordProperty("worst_mean_square_error", std::to_string(worst));
}

// The old sets keep every pixel: each cel of sk_kimux (old headerless cels)
// and of litks13e (with an old palette file) against the reference.
TEST_F(CorpusCelsTest, OldSetsKeepEveryPixelOfEveryCel) {
    for (const char* set : {"sk_kimux", "litks13e"}) {
        for (const std::string& cel : celsOf(set)) {
            SCOPED_TRACE(std::string(set) + "/" + cel);
            expectCelOnScreen(set, cel);
        }
    }
}

// Every cel of today's sets is drawn at its own size at every corner,
// moved and cleared without a fault.
TEST_F(CorpusCelsTest, EveryCelOfTodaysSetsIsDrawnAtItsSize) {
    for (const char* set : {"aurora", "lina", "collideapart", "lucca1r", "altmap"}) {
        const fs::path dir = corpusSets / set;
        DosFiles setFiles(dir.string());
        PaletteBank palette(graphics, setFiles);
        CelRenderer renderer(graphics, setFiles, palette);
        for (const std::string& cel : celsOf(set)) {
            SCOPED_TRACE(std::string(set) + "/" + cel);
            const ReferenceCel ref(dir / cel);
            for (int corner = 1; corner <= 4; ++corner) {
                ASSERT_EQ(renderer.draw(cel, corner, {"", 0, 0}), 0);
                EXPECT_EQ(renderer.size().width, ref.width);
                EXPECT_EQ(renderer.size().height, ref.height);
                if (ref.width <= 320) {
                    EXPECT_EQ(renderer.moveTo(DisplayCorner::next(corner)), 0);
                }
                renderer.clear();
            }
        }
    }
}

}  // namespace
}  // namespace quillon::test
