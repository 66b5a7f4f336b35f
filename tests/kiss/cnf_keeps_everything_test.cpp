// An unchanged save of a real CNF keeps everything a KiSS viewer reads, checked by a viewer's own
// reading of both files; a second save writes the same bytes.
#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss/cnf_writer.h"
#include "kiss_test_support.h"
#include "support/corpus.h"

namespace quillon::test {
namespace {

// ---- A viewer's reading, written apart from the program's reader --------

// Blank- or TAB-separated words.
std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::string w;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            if (!w.empty()) out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}

// One cel as a viewer takes it: the words before the set list (number with
// fix value, name, palette choice and whatever else), the sets it is in
// (no list: all ten) and the comment.
struct ViewerCel {
    std::vector<std::string> head;
    std::set<std::string> sets;
    std::string comment;
    bool operator==(const ViewerCel&) const = default;
};

// A line the viewer does not read as a cel, a set record or a header, with
// the number of the cel line that follows it (-1 for none).
struct OtherLine {
    std::string text;
    int nextCel;
    bool operator==(const OtherLine&) const = default;
};

struct ViewerFile {
    std::vector<ViewerCel> cels;
    std::vector<std::string> paletteLines;
    std::string screenSize, border;
    bool hasBorder = false;
    std::vector<std::string> groups;                  // per '$' record
    std::vector<std::vector<std::string>> positions;  // per '$' record, per object
    std::vector<OtherLine> others;
};

// Lines by CR LF, CR or LF, up to a Ctrl-Z.
std::vector<std::string> viewerLines(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find('\x1a'));
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

ViewerFile viewerRead(std::string_view bytes) {
    ViewerFile f;
    std::vector<std::string> lines = viewerLines(bytes);
    // The editor's own header (a rule, the file name, a rule) is no content.
    const std::string rule = ";" + [] {
        std::string r;
        for (int i = 0; i < 39; ++i) r += "-=";
        return r;
    }();
    if (lines.size() >= 3 && lines[0] == rule && lines[2] == rule)
        lines.erase(lines.begin(), lines.begin() + 3);
    std::vector<std::size_t> pendingOthers;
    bool inRecord = false;
    for (const std::string& line : lines) {
        if (words(line).empty()) continue;
        const char kind = line[0];
        if (kind == '#') {
            inRecord = false;
            ViewerCel cel;
            const std::size_t semi = line.find(';');
            const std::string body = line.substr(0, semi);
            if (semi != std::string::npos) cel.comment = line.substr(semi + 1);
            const std::size_t colon = body.find(':');
            cel.head = words(body.substr(0, colon));
            // "#n.f": object and fix value as numbers (a fix value 0 is none).
            const std::string& first = cel.head[0];
            const std::size_t dot = first.find('.');
            const unsigned long fix =
                dot == std::string::npos ? 0 : std::stoul("0" + first.substr(dot + 1));
            cel.head[0] =
                std::to_string(std::stoul(first.substr(1, dot - 1))) + "." + std::to_string(fix);
            if (colon == std::string::npos) {
                for (char k = '0'; k <= '9'; ++k) cel.sets.insert(std::string(1, k));
            } else {
                for (const std::string& w : words(body.substr(colon + 1))) cel.sets.insert(w);
            }
            for (std::size_t i : pendingOthers)
                f.others[i].nextCel = static_cast<int>(f.cels.size());
            pendingOthers.clear();
            f.cels.push_back(cel);
        } else if (kind == '$') {
            inRecord = true;
            std::size_t i = 1;
            while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
            f.groups.push_back(line.substr(1, i - 1));
            f.positions.push_back(words(line.substr(i)));
        } else if (kind == ' ' && inRecord) {
            for (const std::string& w : words(line)) f.positions.back().push_back(w);
        } else if (kind == '%') {
            f.paletteLines.push_back(line);
        } else if (kind == '(' && line.find(')') != std::string::npos) {
            f.screenSize = line.substr(1, line.find(')') - 1);
        } else if (kind == '[') {
            const std::vector<std::string> w = words(line.substr(1, line.find(';') - 1));
            f.border = w.empty() ? "" : w[0];
            f.hasBorder = true;
        } else {
            if (kind != ';') inRecord = false;
            pendingOthers.push_back(f.others.size());
            f.others.push_back({line, -1});
        }
    }
    return f;
}

// The position of object o in record r, "*" where the record gives none.
std::string positionOf(const ViewerFile& f, std::size_t r, std::size_t o) {
    if (r >= f.positions.size() || o >= f.positions[r].size()) return "*";
    return f.positions[r][o];
}

// The saved file keeps what the viewer read from the original.
void expectKept(const ViewerFile& original, const ViewerFile& saved) {
    // No size, border or palette line is added where the file had none.
    EXPECT_EQ(saved.screenSize, original.screenSize);
    EXPECT_EQ(saved.hasBorder, original.hasBorder);
    EXPECT_EQ(saved.border, original.border);
    EXPECT_EQ(saved.paletteLines, original.paletteLines);
    ASSERT_EQ(saved.cels.size(), original.cels.size());
    for (std::size_t i = 0; i < original.cels.size(); ++i) {
        const ViewerCel& a = original.cels[i];
        const ViewerCel& b = saved.cels[i];
        EXPECT_EQ(b.head, a.head) << "cel " << i;
        EXPECT_EQ(b.sets, a.sets) << "cel " << i;
        EXPECT_EQ(b.comment, a.comment) << "cel " << i;
    }
    EXPECT_EQ(saved.others, original.others) << "every other line, above the same cel";
    ASSERT_GE(saved.positions.size(), original.positions.size());
    for (std::size_t r = 0; r < saved.positions.size(); ++r) {
        if (r < original.groups.size()) {
            EXPECT_EQ(saved.groups[r], original.groups[r]) << "record " << r;
        }
        const std::size_t objects =
            std::max(saved.positions[r].size(),
                     r < original.positions.size() ? original.positions[r].size() : 0);
        for (std::size_t o = 0; o < objects; ++o) {
            ASSERT_EQ(positionOf(saved, r, o), positionOf(original, r, o))
                << "record " << r << " object " << o;
        }
    }
}

// ---- The program's read and write -----------------------------------------

std::string saveUnchanged(std::string_view bytes) {
    KissRig rig;
    CnfReader reader(rig.set, rig.report, rig.files);
    reader.readBytes(bytes);
    return cnf_layout::savedFileText(rig.set, "KISS.CNF");
}

// The bytes as the program saves them unchanged: read from a file of the
// folder and written back by the writer, as a run with no edit does.
std::string savedByTheProgram(std::string_view bytes) {
    TempDir dir;
    writeHostFile(dir / "KISS.CNF", bytes);
    KissRig rig(dir.path());
    CnfReader reader(rig.set, rig.report, rig.files);
    EXPECT_TRUE(reader.read("KISS.CNF").ok);
    rig.set.cnfOutputName = "KISS.CNF";
    rig.set.saveAllowed = true;
    CnfWriter writer(rig.set, rig.report, rig.files);
    EXPECT_EQ(writer.save(), SaveResult::written);
    return readHostFile(dir / "KISS.CNF");
}

TEST(CnfKeepsEverything, EveryCorpusFileSavedUnchangedKeepsWhatAViewerReads) {
    const auto files = everyCorpusCnf();
    if (files.empty()) GTEST_SKIP() << "no corpus";
    ASSERT_GT(files.size(), looseCorpusCnfs().size()) << "the sets' CNFs are among them";
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        const std::string original = readHostFile(file);
        const std::string saved = savedByTheProgram(original);
        expectKept(viewerRead(original), viewerRead(saved));
        EXPECT_EQ(savedByTheProgram(saved), saved) << "a second save writes the same bytes";
    }
}

// Files made of real lines in any order, some with a stray byte or cut
// short: the first save is already the stable one, cels without a name and
// records past the tenth included.
TEST(CnfKeepsEverything, MixedRealLinesSaveStablyAtOnce) {
    std::vector<std::string> lines;
    for (const auto& file : looseCorpusCnfs()) {
        for (const std::string& l : viewerLines(readHostFile(file))) {
            if (!l.empty()) lines.push_back(l);
        }
    }
    if (lines.empty()) GTEST_SKIP() << "no corpus";
    const std::vector<std::string> odd = {" ", "\t", ";",      ":",    "*",  "#", "$",
                                          "(", ")",  "%",      "[",    "=",  ",", "-",
                                          "1", "a",  sj("あ"), " 1,1", "$0", "\r"};
    std::mt19937 rng(1);
    for (int round = 0; round < 2000; ++round) {
        // Every fourth file begins with ten records, so that records past
        // the tenth occur as well.
        std::string file;
        for (int r = 0; r < (round % 4 == 0 ? 10 : 0); ++r) file += "$0 *\r\n";
        const int n = 1 + static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            std::string l = lines[rng() % lines.size()];
            if (rng() % 3 == 0) l.insert(rng() % (l.size() + 1), odd[rng() % odd.size()]);
            if (rng() % 4 == 0) l = odd[rng() % odd.size()] + l.substr(0, rng() % (l.size() + 1));
            file += l + "\r\n";
        }
        const std::string saved = saveUnchanged(file);
        ASSERT_EQ(saveUnchanged(saved), saved) << file;
    }
}

// A cel line of the writer's layout: "#", number, optionally "." and fix
// value, TAB, a name of 1 to 12 printable bytes filled with blanks to 12,
// " : ", for each set k the digit k or a blank and a blank, ";" and nothing more.
bool isOldCelLine(std::string_view line) {
    auto digits = [&line](std::size_t from) {
        std::size_t i = from;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        return i;
    };
    if (line.empty() || line[0] != '#') return false;
    std::size_t i = digits(1);
    if (i == 1) return false;
    if (i < line.size() && line[i] == '.') {
        const std::size_t end = digits(i + 1);
        if (end == i + 1) return false;
        i = end;
    }
    if (i >= line.size() || line[i] != '\t') return false;
    const std::string_view rest = line.substr(i + 1);
    if (rest.size() != 12 + 3 + 20 + 1 || rest.substr(12, 3) != " : " || rest.back() != ';')
        return false;
    const std::string_view name = rest.substr(0, rest.find(' '));
    if (name.empty() || name.size() > 12 ||
        rest.substr(name.size(), 12 - name.size()).find_first_not_of(' ') != std::string_view::npos)
        return false;
    for (std::size_t k = 0; k < 10; ++k) {
        const char c = rest[15 + 2 * k];
        if ((c != ' ' && c != static_cast<char>('0' + k)) || rest[16 + 2 * k] != ' ') return false;
    }
    return true;
}

// The old set: its cel lines, header and set records in the writer's
// layout, and only its comment lines added, each where it stood.
TEST(CnfKeepsEverything, OldSetIsTheLayoutPlusItsKeptLines) {
    const std::filesystem::path file = corpusPath() / "sets" / "sk_kimux" / "KISS.CNF";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no corpus";
    const std::string original = readHostFile(file);
    const std::string saved = saveUnchanged(original);
    const std::vector<std::string> lines = viewerLines(saved);

    // The comment lines of the original, in order: exactly the lines that
    // the saved file has beyond the layout.
    std::vector<std::string> comments;
    for (const std::string& l : viewerLines(original)) {
        if (!l.empty() && l[0] == ';') comments.push_back(l);
    }
    ASSERT_FALSE(comments.empty());
    std::vector<std::string> layout;
    std::size_t nextComment = 0;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        if (nextComment < comments.size() && lines[i] == comments[nextComment]) {
            ++nextComment;
        } else {
            layout.push_back(lines[i]);
        }
    }
    EXPECT_EQ(nextComment, comments.size()) << "every comment line, in order";
    // What is left is the layout: header values, two empty lines, the cel
    // lines, two empty lines, the ten records, one empty line.
    ASSERT_GT(layout.size(), 10u);
    EXPECT_EQ(layout[0], "");
    EXPECT_EQ(layout[1], "(640,400)");
    EXPECT_EQ(layout[2], sj("%COL.kcf\t\t; パレットファイル"))
        << "the line's comment stays with it";
    EXPECT_EQ(layout[3], sj("[0\t\t\t; バックのカラー"));
    EXPECT_EQ(layout[4], "");
    EXPECT_EQ(layout[5], "");
    std::size_t i = 6;
    int cels = 0;
    for (; i < layout.size() && !layout[i].empty(); ++i, ++cels) {
        EXPECT_TRUE(isOldCelLine(layout[i])) << layout[i];
        const std::size_t tab = layout[i].find('\t');
        EXPECT_EQ(layout[i].find(" : "), tab + 13) << "the name is filled to 12: " << layout[i];
        EXPECT_EQ(layout[i].size(), tab + 13 + 3 + 20 + 1) << layout[i];
    }
    EXPECT_EQ(static_cast<std::size_t>(cels), viewerRead(original).cels.size());
    EXPECT_NE(std::find(layout.begin(), layout.end(), "#100\tFUKIDASI.CEL : 0 1 2 3 4 5 6 7 8 9 ;"),
              layout.end());
    EXPECT_NE(
        std::find(layout.begin(), layout.end(), "#52.512\tHAIR_F.CEL   : 0 1 2 3 4 5 6 7 8 9 ;"),
        layout.end());
    ASSERT_LT(i + 2, layout.size());
    EXPECT_EQ(layout[i + 1], "");
    int records = 0;
    for (std::size_t j = i + 2; j + 1 < layout.size(); ++j) {
        EXPECT_LT(layout[j].size(), 80u);
        if (layout[j][0] == '$')
            ++records;
        else
            EXPECT_EQ(layout[j][0], ' ') << layout[j];
    }
    EXPECT_EQ(records, 10);
    EXPECT_EQ(layout.back(), "");
    // And so the positions, as a viewer reads them.
    expectKept(viewerRead(original), viewerRead(saved));
}

}  // namespace
}  // namespace quillon::test
