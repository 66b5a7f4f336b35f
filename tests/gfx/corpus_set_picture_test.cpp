// The set picture of every set of the real sets against a reading of their CNFs written here: each
// cel at the place its CNF gives, the first cel line on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/set_picture.h"
#include "kiss/cnf_reader.h"
#include "kiss/recording_report.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "support/corpus.h"
#include "support/host_files.h"

namespace quillon::test {
namespace {

namespace fs = std::filesystem;

const fs::path corpusSets = corpusPath() / "sets";

// One '#' line as read here: object number, file name, the sets 0-9 it is in.
struct CnfCel {
    int object = 0;
    std::string name;
    // Indexed by set number. A line without ':' puts the cel in all ten sets.
    bool sets[10] = {};
};

// A CNF as read here: the cels in order and each '$' record's positions
// ("x,y", or absent for "*").
struct CnfReading {
    std::vector<CnfCel> cels;
    // The outer index is the set number, the inner one the object number. The bool tells a real
    // position from "*", whose pair is 0,0.
    std::vector<std::vector<std::pair<bool, std::pair<int, int>>>> records;
};

// Lines end at CR LF, LF or CR; byte 26 ends the text.
std::vector<std::string> linesOf(std::string text) {
    // Without a byte 26, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\x1a'));
    std::vector<std::string> out;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out.push_back(line);
            line.clear();
            // Steps over the LF of a CR LF pair, which would otherwise end a second, empty line.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += text[i];
        }
    }
    // Keeps a last line that has no line end. A text that does end with one gets no extra empty
    // line.
    if (!line.empty()) out.push_back(line);
    return out;
}

// The positions of a record line's tokens, appended.
void addPositions(const std::string& tokens,
                  std::vector<std::pair<bool, std::pair<int, int>>>& to) {
    std::istringstream in(tokens);
    std::string t;
    while (in >> t) {
        const std::size_t comma = t.find(',');
        if (comma == std::string::npos) {
            // "*" still takes a slot, because a token's place in the list is its object number: in
            // "10,5 * 30,40" the last position belongs to object 2.
            to.push_back({false, {0, 0}});
        } else {
            to.push_back({true, {std::stoi(t.substr(0, comma)), std::stoi(t.substr(comma + 1))}});
        }
    }
}

CnfReading readCnf(const std::string& text) {
    CnfReading r;
    // True while an indented line would continue the latest '$' record. Empty lines leave it as it
    // is.
    bool inRecord = false;
    for (const std::string& line : linesOf(text)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            inRecord = false;
            CnfCel cel;
            std::size_t i = 1;
            // Builds the number digit by digit, "#12" giving 1 and then 1 * 10 + 2. Afterwards i
            // stands on the first character that is not a digit.
            while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
                cel.object = cel.object * 10 + (line[i++] - '0');
            }
            // Drops what follows ';', so that a ':' or digits in a remark are not read as a set
            // list. The ';' can't come before i, so the substr below stays in range.
            const std::string rest = line.substr(0, line.find(';'));
            std::istringstream in(rest.substr(i));
            std::string fix;
            // In "#3.10 hat.cel" the ".10" is joined to the number and has to be read off first,
            // or it would be taken for the file name.
            if (i < rest.size() && rest[i] == '.') in >> fix;
            in >> cel.name;
            // The search starts behind the name, so only a ':' after it opens the set list.
            const std::size_t colon = rest.find(':', rest.find(cel.name) + cel.name.size());
            if (colon == std::string::npos) {
                std::fill(std::begin(cel.sets), std::end(cel.sets), true);
            } else {
                std::istringstream list(rest.substr(colon + 1));
                std::string t;
                while (list >> t) {
                    // Only single digits name a set. Other tokens are passed over, and a ':' with
                    // nothing after it leaves the cel in no set.
                    if (t.size() == 1 && std::isdigit(static_cast<unsigned char>(t[0]))) {
                        cel.sets[t[0] - '0'] = true;
                    }
                }
            }
            r.cels.push_back(cel);
        } else if (line[0] == '$') {
            inRecord = true;
            // Each '$' line opens a new record, even one without positions, so the n-th '$' line
            // stays the record of set n, counted from 0.
            r.records.emplace_back();
            // The first word, '$' and what is joined to it, is not a position and is skipped.
            const std::size_t groupEnd = line.find_first_of(" \t");
            if (groupEnd != std::string::npos)
                addPositions(line.substr(groupEnd), r.records.back());
        } else if (inRecord && (line[0] == ' ' || line[0] == '\t')) {
            // Appends to the same record, so object numbers run on from the line before.
            addPositions(line, r.records.back());
        } else {
            inRecord = false;
        }
    }
    return r;
}

// A cel file's header and pixels as the formats describe them: the old 4-byte
// header, or "KiSS" with depth, size and offsets; 4-bit rows end on a byte.
struct CelReading {
    bool ok = false;
    int bits = 4, width = 0, height = 0, x = 0, y = 0;
    std::string bytes;
    std::size_t data = 4;

    explicit CelReading(const fs::path& p) : bytes(readHostFile(p)) {
        // Low byte first: 40h 01h is 64 + 256 = 320. The casts matter where char is signed, as a
        // byte from 80h up would otherwise come out negative.
        auto le = [&](std::size_t i) {
            return static_cast<unsigned char>(bytes[i]) |
                   (static_cast<unsigned char>(bytes[i + 1]) << 8);
        };
        if (bytes.size() >= 32 && bytes.compare(0, 4, "KiSS") == 0) {
            bits = static_cast<unsigned char>(bytes[5]);
            width = le(8);
            height = le(10);
            x = le(12);
            y = le(14);
            data = 32;
        } else if (bytes.size() >= 4) {
            width = le(0);
            height = le(2);
        }
        // The file must hold every row its header promises: a 4-bit old cel 5 wide and 3 high
        // needs 4 + 3 * 3 = 13 bytes. A file under 4 bytes keeps size 0 and is not ok.
        ok = width > 0 && height > 0 && (bits == 4 || bits == 8 || bits == 32) &&
             bytes.size() >= data + rowBytes() * static_cast<std::size_t>(height);
    }
    std::size_t rowBytes() const {
        return bits == 4 ? static_cast<std::size_t>(width + 1) / 2
                         : static_cast<std::size_t>(width) * (bits / 8);
    }
    // True where the cel's own pixel is not transparent (number 0, alpha 0).
    bool opaque(int px, int py) const {
        // No bounds are checked here, so call it only on a cel that is ok and with a pixel inside
        // its width and height.
        const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        const std::size_t row = data + rowBytes() * static_cast<std::size_t>(py);
        if (bits == 32) return at(row + 4 * static_cast<std::size_t>(px) + 3) != 0;
        if (bits == 8) return at(row + static_cast<std::size_t>(px)) != 0;
        // Two pixels share a byte, the even one in the high nibble: pixel 3 is the low nibble of
        // the row's byte 1.
        const int b = at(row + static_cast<std::size_t>(px) / 2);
        return ((px & 1) != 0 ? (b & 15) : (b >> 4)) != 0;
    }
};

// The folder's file of that name, without regard to case.
fs::path findFile(const fs::path& folder, const std::string& name) {
    for (const auto& e : fs::directory_iterator(folder)) {
        if (lowerCase(e.path().filename().string()) == lowerCase(name)) return e.path();
    }
    // An empty path means that no name matched.
    return {};
}

// Each CNF is read twice, by readCnf and by CnfReader, and the cels are paired by their order. For
// each set the built picture is then checked three ways: the cels it holds and their boxes, the
// owner of each visible pixel, and the stacking at each opaque pixel.
TEST(CorpusSetPicture, EveryCelAtThePlaceItsCnfGivesFirstLineOnTop) {
    if (!fs::is_directory(corpusSets)) GTEST_SKIP() << "no corpus at " << corpusSets;
    int setsChecked = 0, celsPlaced = 0;
    for (const auto& folder : fs::directory_iterator(corpusSets)) {
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (lowerCase(file.path().extension().string()) != ".cnf") continue;
            SCOPED_TRACE(file.path().string());
            const std::string text = readHostFile(file.path());
            const CnfReading mine = readCnf(text);
            SetModel set;
            RecordingReport report;
            DosFiles files(folder.path().string());
            CnfReader(set, report, files).readBytes(text);
            std::vector<const CelEntry*> entries;
            for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
                entries.push_back(e);
            }
            // Has to stop the test on a mismatch, since the loops below use one index for both
            // lists.
            ASSERT_EQ(entries.size(), mine.cels.size());
            std::vector<CelReading> cels;
            for (const CnfCel& c : mine.cels) cels.emplace_back(findFile(folder.path(), c.name));

            // CnfCel knows ten sets, and a set without a '$' record is not checked.
            for (int s = 0; s < 10 && s < static_cast<int>(mine.records.size()); ++s) {
                SCOPED_TRACE("set " + std::to_string(s));
                SetPicture picture;
                picture.build(set, files, s);
                const Picture& p = picture.picture();
                // Each cel's box from this reading; every cel the picture holds at it.
                std::map<const CelEntry*, std::size_t> index;
                std::vector<FieldRect> boxes(mine.cels.size());
                for (std::size_t i = 0; i < mine.cels.size(); ++i) {
                    // Turns an entry the picture returns back into its line's index, where a lower
                    // index lies nearer the top.
                    index[entries[i]] = i;
                    const auto& record = mine.records[static_cast<std::size_t>(s)];
                    const auto o = static_cast<std::size_t>(mine.cels[i].object);
                    // An object beyond the record's end, or one marked "*", is taken to be at 0,0.
                    // The cel's own offset is added next: position 100,50 with offset 20,8 puts
                    // the box at 120,58.
                    const auto pos =
                        o < record.size() && record[o].first ? record[o].second : std::pair{0, 0};
                    boxes[i] = {pos.first + cels[i].x, pos.second + cels[i].y, cels[i].width,
                                cels[i].height};
                }
                std::size_t drawn = 0;
                for (const SetPictureCel& c : picture.cels()) {
                    const std::size_t i = index.at(c.cel);
                    EXPECT_TRUE(mine.cels[i].sets[s]) << mine.cels[i].name;
                    EXPECT_EQ(c.placed.whole, boxes[i]) << mine.cels[i].name;
                    ++drawn;
                }
                std::size_t expected = 0;
                for (std::size_t i = 0; i < mine.cels.size(); ++i) {
                    // The loop above sees only cels the picture holds. Comparing the counts also
                    // catches one that was left out.
                    if (mine.cels[i].sets[s] && cels[i].ok) ++expected;
                }
                EXPECT_EQ(drawn, expected);
                // Every visible pixel belongs to a cel whose box holds it...
                for (int y = 0; y < p.height; ++y) {
                    for (int x = 0; x < p.width; ++x) {
                        const CelEntry* e = picture.celAt(x, y);
                        if (e != nullptr) {
                            ASSERT_TRUE(boxes[index.at(e)].contains(x, y));
                        }
                    }
                }
                // ...and each opaque pixel of a cel shows that cel or one above it.
                for (std::size_t i = 0; i < mine.cels.size(); ++i) {
                    if (!mine.cels[i].sets[s] || !cels[i].ok) continue;
                    const FieldRect& b = boxes[i];
                    // Clips the box to the picture. With b.x = -10 the scan starts at x = 0, which
                    // is the cel's own column 10.
                    for (int y = std::max(0, b.y); y < std::min(p.height, b.y + b.height); ++y) {
                        for (int x = std::max(0, b.x); x < std::min(p.width, b.x + b.width); ++x) {
                            if (!cels[i].opaque(x - b.x, y - b.y)) continue;
                            const CelEntry* e = picture.celAt(x, y);
                            ASSERT_NE(e, nullptr) << mine.cels[i].name << " at " << x << "," << y;
                            // An equal index is the cel itself and a lower one a cel above it. A
                            // higher one would mean that a later line covers an earlier one.
                            ASSERT_LE(index.at(e), i) << mine.cels[i].name;
                        }
                    }
                    // Counts a cel once for each set it is in, even if its box lies wholly outside
                    // the picture.
                    ++celsPlaced;
                }
                ++setsChecked;
            }
        }
    }
    // With few or no CNFs found the loops would pass without checking much, so the totals must
    // reach a minimum.
    EXPECT_GT(setsChecked, 20);
    EXPECT_GT(celsPlaced, 500);
}

}  // namespace
}  // namespace quillon::test
