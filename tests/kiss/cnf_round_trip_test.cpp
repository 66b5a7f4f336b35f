// Every CNF of the shared corpus: read, write, read again gives the same set, and writing it again
// the same bytes.
#include <filesystem>

#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss_test_support.h"
#include "support/corpus.h"

namespace quillon::test {
namespace {

// True for set flags in the layout: digit k or a blank at 2k, a blank at 2k+1.
bool inLayout(std::string_view flags) {
    if (flags.size() != 20) return false;
    for (std::size_t k = 0; k < 10; ++k) {
        if (flags[2 * k] != ' ' && flags[2 * k] != static_cast<char>('0' + k)) return false;
        if (flags[2 * k + 1] != ' ') return false;
    }
    return true;
}

// The flags a set list between ':' and ';' gives.
std::string flagsOfList(std::string_view list) {
    std::string flags(allSets);
    for (std::size_t k = 0; k < 10; ++k) {
        if (list.find(static_cast<char>('0' + k)) == std::string_view::npos) flags[2 * k] = ' ';
    }
    return flags;
}

int indexOf(const std::vector<const CelEntry*>& cels, const CelEntry* e) {
    if (e == nullptr) return -1;
    return static_cast<int>(std::find(cels.begin(), cels.end(), e) - cels.begin());
}

// The second read against the first, with the differences a written file
// is known to make: a set list stored as it stood comes back in the layout,
// an empty position comes back as "*", and a cel without a name cannot be
// told from its set list.
void expectSameSet(const SetModel& first, const SetModel& second) {
    EXPECT_EQ(second.screenSize, first.screenSize);
    EXPECT_EQ(second.kcfName, first.kcfName);
    EXPECT_EQ(second.paletteFiles, first.paletteFiles);
    EXPECT_EQ(second.outerColor, first.outerColor);
    EXPECT_EQ(second.paletteGroups, first.paletteGroups);
    for (int s = 0; s < PositionTable::sets; ++s) {
        for (int o = 0; o < PositionTable::objects; ++o) {
            const std::string& p = first.positions.at(o, s).str();
            EXPECT_EQ(second.positions.at(o, s).str(), p.empty() ? "*" : p)
                << "object " << o << " set " << s;
        }
    }
    const auto a = leftCels(first);
    const auto b = leftCels(second);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("cel " + std::to_string(i) + " " + a[i]->name.str());
        EXPECT_EQ(b[i]->objectNo, a[i]->objectNo);
        EXPECT_EQ(b[i]->fixValue, a[i]->fixValue);
        EXPECT_EQ(b[i]->paletteFile, a[i]->paletteFile);
        EXPECT_EQ(b[i]->paletteMarked, a[i]->paletteMarked);
        EXPECT_EQ(b[i]->flags, a[i]->flags);
        EXPECT_EQ(indexOf(b, b[i]->groupHead), indexOf(a, a[i]->groupHead));
        if (a[i]->name.empty()) continue;
        EXPECT_EQ(b[i]->name, a[i]->name);
        EXPECT_EQ(b[i]->comment, a[i]->comment);
        const std::string& flags = a[i]->setFlags.str();
        EXPECT_EQ(b[i]->setFlags.str(), inLayout(flags) ? flags : flagsOfList(flags));
    }
}

TEST(CnfRoundTrip, EveryCorpusFileReadsBackAfterWriting) {
    const std::filesystem::path dir = corpusPath() / "cnf";
    if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no corpus at " << dir;
    const std::vector<std::filesystem::path> files = looseCorpusCnfs();
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        KissRig first;
        first.readBytes(readHostFile(file));
        // What the writer's save does before writing.
        if (first.set.screenSize.empty()) first.set.screenSize = "640,400";
        const std::string written = cnf_layout::fileText(first.set, "KISS.CNF");

        KissRig second;
        second.readBytes(written);
        expectSameSet(first.set, second.set);

        // From the second read on, the set and the bytes stay as they are.
        const std::string writtenAgain = cnf_layout::fileText(second.set, "KISS.CNF");
        KissRig third;
        third.readBytes(writtenAgain);
        expectSameSet(second.set, third.set);
        EXPECT_EQ(cnf_layout::fileText(third.set, "KISS.CNF"), writtenAgain)
            << "writing the set read back gives the same bytes";
        // Only a set list stored as it stood (':' without ';') or a cel
        // without a name changes the bytes of the second write.
        bool stable = true;
        for (const CelEntry* e : leftCels(first.set)) {
            stable = stable && inLayout(e->setFlags) && !e->name.empty();
        }
        if (stable) {
            EXPECT_EQ(writtenAgain, written);
        }
    }
}

}  // namespace
}  // namespace quillon::test
