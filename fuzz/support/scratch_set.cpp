// The scratch set of the whole-program fuzz targets: the set's files, the user's files beside it,
// and the checks after each run.
#include "support/scratch_set.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace quillon::fuzz {

namespace {

namespace fs = std::filesystem;

// A user's file: its name and bytes.
struct UserFile {
    const char* name;
    std::string_view bytes;
};

// The cels and the KCF, each with bytes of its own, so that every one can be
// found again wherever a run has put it. Old-format cels: width, height
// (16-bit little-endian), then 4-bit pixels.
constexpr std::string_view kHead("\x02\x00\x01\x00\x12", 5);
constexpr std::string_view kBody("\x04\x00\x02\x00\x34\x56\x78\x9a", 8);
constexpr std::string_view kArm1("\x02\x00\x02\x00\x11\x22", 6);
constexpr std::string_view kArm2("\x02\x00\x02\x00\x33\x44", 6);
constexpr std::string_view kSpare("\x02\x00\x01\x00\x77", 5);
constexpr std::string_view kInner("\x02\x00\x01\x00\x55", 5);
constexpr std::array<UserFile, 5> kCels = {{
    {"HEAD.CEL", kHead},
    {"BODY.CEL", kBody},
    {"ARM_1.CEL", kArm1},
    {"ARM_2.CEL", kArm2},
    {"SPARE.CEL", kSpare},  // in the folder, not in the CNF
}};
constexpr const char* kKcfName = "COL.KCF";

// A KCF of 16 palettes of 16 colours (two bytes each), each byte its own.
std::string kcfBytes() {
    std::string bytes(512, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

constexpr std::string_view kSetCnf =
    "(640,400)\r\n"
    "%COL.KCF\r\n"
    "[0\r\n"
    "#0\tHEAD.CEL\t: 0 1 2 3 4 5 6 7 8 9 ;head\r\n"
    "#1\tBODY.CEL\t: 0 1 2 ;body\r\n"
    "#2\tARM_1.CEL\t: 0 2 ;\r\n"
    "#2\tARM_2.CEL\t: 0 2 ;\r\n"
    "$0 10,10 20,20 30,30\r\n"
    "$1 40,40 * 50,50\r\n"
    "$2 60,60 * *\r\n";

// The bytes of a file.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Writes a file with the bytes given.
void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// Gives the owner every permission on a tree, so that a run's read-only files and folders go.
void makeRemovable(const fs::path& root) {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_symlink(ec)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }
}

// Stops the process with the reason: the fuzzer reports the input.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "whole-program invariant broken: %s\n", why.c_str());
    std::abort();
}

}  // namespace

ScratchSet::ScratchSet() {
    std::string pattern = (fs::temp_directory_path() / "quillon-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) fail("cannot make a scratch folder");
    top_ = pattern;
    folder_ = top_ + "/SET";
    fs::create_directory(folder_);
    // The user's files beside the set, named as the set's files are, so that
    // a path that leaves the folder finds something to damage.
    writeFile(top_ + "/KISS.CNF", "(640,400)\r\n#0 HEAD.CEL : 0 ;\r\n");
    writeFile(top_ + "/HEAD.CEL", "beside the set");
    writeFile(top_ + "/KISS.BAK", "an older set beside this one");
    fs::create_directory(top_ + "/OTHER");
    writeFile(top_ + "/OTHER/KISS.CNF", "another set");
    outside_ = outsideState();
}

ScratchSet::~ScratchSet() {
    std::error_code ec;
    makeRemovable(top_);
    fs::remove_all(top_, ec);
}

std::string_view ScratchSet::setCnf() {
    return kSetCnf;
}

void ScratchSet::reset(std::string_view cnf) {
    std::error_code ec;
    makeRemovable(folder_);
    fs::remove_all(folder_, ec);
    fs::create_directory(folder_);
    for (const UserFile& cel : kCels) writeFile(folder_ + "/" + cel.name, cel.bytes);
    writeFile(folder_ + "/" + kKcfName, kcfBytes());
    fs::create_directory(folder_ + "/SUB");
    writeFile(folder_ + "/SUB/INNER.CEL", kInner);
    if (!cnf.empty()) writeFile(folder_ + "/KISS.CNF", cnf);
}

std::map<std::string, std::string> ScratchSet::outsideState() const {
    std::map<std::string, std::string> state;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(top_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (p == folder_) {
            it.disable_recursion_pending();
            continue;
        }
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0) continue;
        std::string what = std::to_string(st.st_mode) + ":";
        if (S_ISREG(st.st_mode)) what += readAll(p);
        if (S_ISLNK(st.st_mode)) what += fs::read_symlink(p, ec).string();
        state[p.string()] = what;
    }
    struct stat top {};
    if (lstat(top_.c_str(), &top) == 0) state[top_] = std::to_string(top.st_mode);
    return state;
}

void ScratchSet::checkAfterRun() const {
    const std::map<std::string, std::string> now = outsideState();
    if (now != outside_) {
        for (const auto& [path, what] : outside_) {
            auto it = now.find(path);
            if (it == now.end()) fail("beside the set folder, " + path + " is gone");
            if (it->second != what) fail("beside the set folder, " + path + " changed");
        }
        for (const auto& [path, what] : now) {
            if (outside_.count(path) == 0) fail("beside the set folder, " + path + " appeared");
        }
    }
    // Every regular file of the set folder, at any depth (a folder may have been renamed).
    std::set<std::string> contents;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) contents.insert(readAll(it->path()));
    }
    for (const UserFile& cel : kCels) {
        if (contents.count(std::string(cel.bytes)) == 0) {
            fail(std::string("the bytes of ") + cel.name + " are in no file of the set folder");
        }
    }
    if (contents.count(std::string(kInner)) == 0) {
        fail("the bytes of SUB/INNER.CEL are in no file of the set folder");
    }
    if (contents.count(kcfBytes()) == 0) {
        fail(std::string("the bytes of ") + kKcfName + " are in no file of the set folder");
    }
}

}  // namespace quillon::fuzz
