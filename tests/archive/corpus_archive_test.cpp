// The real archives of the corpus: each opens, and the files equal what 7-Zip unpacks; the damaged
// one is refused.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "archive/lzh_header.h"
#include "archive/set_unpacker.h"
#include "archive_builders.h"
#include "support/corpus.h"
#include "support/host_files.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::listTree;
using test::readHostFile;
using test::TempDir;

const std::string kArchives = (test::corpusPath() / "archives").string();

// Counts nothing: progress is not what these tests look at.
class NoProgress : public UnpackProgress {
  public:
    void memberDone() override { ++done; }
    int done = 0;
};

// The real archives that hold sets.
std::vector<std::string> setArchives() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(kArchives, ec)) {
        const std::string name = e.path().filename().string();
        if (name != "lina-damaged.lzh") out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The output of a shell command, or "" when it fails.
std::string run(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    return ::pclose(p) == 0 ? out : std::string();
}

// The "Path", "Size" and "CRC" of each member in 7-Zip's technical listing.
struct Listed {
    std::uint64_t size = 0;
    std::string crc;
};
std::map<std::string, Listed> sevenZipListing(const std::string& archive) {
    std::map<std::string, Listed> out;
    std::istringstream in(run("7z l -slt '" + archive + "'"));
    std::string line, path;
    while (std::getline(in, line)) {
        if (line.rfind("Path = ", 0) == 0) path = line.substr(7);
        if (line.rfind("Size = ", 0) == 0) out[path].size = std::stoull(line.substr(7));
        if (line.rfind("CRC = ", 0) == 0) out[path].crc = line.substr(6);
    }
    return out;
}

// A copy of the real archive in a fresh folder, where its set is unpacked.
std::string copyArchive(const TempDir& dir, const std::string& name) {
    const std::string to = dir.at(name);
    std::filesystem::copy_file(kArchives + "/" + name, to);
    ::chmod(to.c_str(), 0444);  // the archive is only ever read
    return to;
}

TEST(CorpusArchives, EachOpensAndItsFilesEqualWhatSevenZipUnpacks) {
    if (!std::filesystem::exists(kArchives)) GTEST_SKIP() << "no corpus at " << kArchives;
    const bool haveSevenZip = std::system("command -v 7z >/dev/null 2>&1") == 0;
    const std::vector<std::string> names = setArchives();
    ASSERT_GE(names.size(), 10u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string archive = copyArchive(dir, name);
        const std::string before = readHostFile(archive);
        NoProgress progress;
        const UnpackResult r = unpackSet(archive, progress);
        ASSERT_EQ(r.failure, UnpackFailure::none);
        EXPECT_TRUE(r.refused.empty());
        EXPECT_FALSE(r.reused);
        EXPECT_EQ(readHostFile(archive), before) << "the archive is never written";
        const auto ours = listTree(r.folder);
        EXPECT_FALSE(ours.empty());
        bool hasCnf = false;
        for (const auto& [path, bytes] : ours) {
            if (path.size() > 4 && (path.substr(path.size() - 4) == ".cnf" ||
                                    path.substr(path.size() - 4) == ".CNF")) {
                hasCnf = true;
            }
        }
        EXPECT_TRUE(hasCnf) << "every real set has its CNF";
        if (!haveSevenZip) continue;

        TempDir theirs;
        ASSERT_FALSE(
            run("cd '" + theirs.path().string() + "' && 7z x -y '" + archive + "' 2>&1").empty());
        const auto expected = listTree(theirs.path());
        const auto listing = sevenZipListing(archive);
        EXPECT_EQ(ours.size(), expected.size());
        for (const auto& [path, bytes] : expected) {
            SCOPED_TRACE(path);
            const auto it = ours.find(path);
            ASSERT_NE(it, ours.end());
            if (bytes != "<dir>" || it->second == "<dir>") {
                EXPECT_EQ(it->second, bytes);
                continue;
            }
            // 7-Zip makes an empty folder of a folder-method member that
            // carries data; ours is the file, with the size and CRC-16 that
            // 7-Zip lists for that member.
            ASSERT_EQ(listing.count(path), 1u);
            EXPECT_EQ(it->second.size(), listing.at(path).size);
            char crc[16];
            std::snprintf(crc, sizeof crc, "%08X", lzhCrc16(it->second));
            EXPECT_EQ(crc, listing.at(path).crc);
        }
    }
}

TEST(CorpusArchives, TheDamagedCopyIsRefusedAndLeavesNothingBehind) {
    if (!std::filesystem::exists(kArchives)) GTEST_SKIP() << "no corpus at " << kArchives;
    TempDir dir;
    const std::string archive = copyArchive(dir, "lina-damaged.lzh");
    NoProgress progress;
    const UnpackResult r = unpackSet(archive, progress);
    EXPECT_EQ(r.failure, UnpackFailure::notAnArchive);
    EXPECT_TRUE(r.folder.empty());
    EXPECT_EQ(listTree(dir.path()).size(), 1u) << "only the archive is there";
}

}  // namespace
}  // namespace quillon
