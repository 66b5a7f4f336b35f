// Placing an unpacked set: candidate names, comparing a folder with the tree, exclusive writing
// with undo.
#include "archive/set_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "archive/member_name.h"
#include "archive/partial_folder.h"

namespace quillon {

namespace {

// The highest number a folder name gets.
constexpr int kMaxNumber = 999;

// The host path of the parts relative to the folder ("" for the folder itself).
std::string relative(const std::vector<std::string>& parts) {
    return memberHostPath("", parts);
}

// The expected entries of a folder that holds the tree, relative host paths.
struct Expected {
    std::map<std::string, const std::string*> files;
    std::set<std::string> folders;
};

// The tree's files and every folder they need.
Expected expectedOf(const UnpackedTree& tree) {
    Expected e;
    for (const auto& f : tree.folders) {
        for (std::size_t n = 1; n <= f.size(); ++n) {
            e.folders.insert(relative({f.begin(), f.begin() + static_cast<std::ptrdiff_t>(n)}));
        }
    }
    for (const TreeFile& f : tree.files) {
        e.files[relative(f.parts)] = &f.bytes;
        for (std::size_t n = 1; n < f.parts.size(); ++n) {
            e.folders.insert(
                relative({f.parts.begin(), f.parts.begin() + static_cast<std::ptrdiff_t>(n)}));
        }
    }
    return e;
}

// True when the file at the path holds exactly the bytes.
bool sameBytes(const std::string& path, const std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return got == bytes;
}

// Walks the folder (relative path `rel`), checking each entry against the
// expected ones and counting what matched; false at the first difference.
bool walkSame(const std::string& root, const std::string& rel, const Expected& e,
              std::size_t& files, std::size_t& folders) {
    const std::string here = rel.empty() ? root : root + "/" + rel;
    DIR* d = ::opendir(here.c_str());
    if (d == nullptr) return false;
    bool same = true;
    while (const dirent* entry = ::readdir(d)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string r = rel.empty() ? name : rel + "/" + name;
        struct stat st {};
        if (::lstat((root + "/" + r).c_str(), &st) != 0) {
            same = false;
        } else if (S_ISDIR(st.st_mode)) {
            same = e.folders.count(r) != 0 && walkSame(root, r, e, files, folders);
            ++folders;
        } else if (S_ISREG(st.st_mode)) {
            const auto it = e.files.find(r);
            same = it != e.files.end() &&
                   static_cast<std::size_t>(st.st_size) == it->second->size() &&
                   sameBytes(root + "/" + r, *it->second);
            ++files;
        } else {
            same = false;
        }
        if (!same) break;
    }
    ::closedir(d);
    return same;
}

// What writing has created so far, removed again on failure.
class Undo {
  public:
    void folder(std::string path) { made_.push_back({std::move(path), true}); }
    void file(std::string path) { made_.push_back({std::move(path), false}); }
    // Removes everything created, the newest first.
    void run() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
            if (it->second) {
                ::rmdir(it->first.c_str());
            } else {
                ::unlink(it->first.c_str());
            }
        }
        made_.clear();
    }

  private:
    std::vector<std::pair<std::string, bool>> made_;
};

// Creates the folder unless it exists as a folder (made by this write); false on failure.
bool ensureFolder(const std::string& path, std::set<std::string>& made, Undo& undo) {
    if (made.count(path) != 0) return true;
    if (::mkdir(path.c_str(), 0755) != 0) return false;
    made.insert(path);
    undo.folder(path);
    return true;
}

// Writes all bytes to a new file; false when it exists or writing fails.
bool writeFile(const std::string& path, const std::string& bytes, Undo& undo) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    undo.file(path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return ::close(fd) == 0 && done == bytes.size();
}

// Creates the folders of the parts below the root (all but the last part when `forFile`).
bool ensureParents(const std::string& root, const std::vector<std::string>& parts, bool forFile,
                   std::set<std::string>& made, Undo& undo) {
    const std::size_t n = forFile ? parts.size() - 1 : parts.size();
    for (std::size_t i = 1; i <= n; ++i) {
        const std::vector<std::string> head(parts.begin(),
                                            parts.begin() + static_cast<std::ptrdiff_t>(i));
        if (!ensureFolder(memberHostPath(root, head), made, undo)) return false;
    }
    return true;
}

}  // namespace

bool holdsSameFiles(const std::string& hostFolder, const UnpackedTree& tree) {
    const Expected e = expectedOf(tree);
    std::size_t files = 0;
    std::size_t folders = 0;
    return walkSame(hostFolder, "", e, files, folders) && files == e.files.size() &&
           folders == e.folders.size();
}

bool writeIntoFolder(const std::string& hostFolder, const UnpackedTree& tree) {
    Undo undo;
    std::set<std::string> made{hostFolder};
    bool ok = true;
    for (const auto& f : tree.folders) ok = ok && ensureParents(hostFolder, f, false, made, undo);
    for (const TreeFile& f : tree.files) {
        ok = ok && ensureParents(hostFolder, f.parts, true, made, undo) &&
             writeFile(memberHostPath(hostFolder, f.parts), f.bytes, undo);
    }
    if (!ok) undo.run();
    return ok;
}

PlacedSet placeSet(const std::string& besideFolder, const std::string& stem,
                   const UnpackedTree& tree, const std::vector<std::string>& startFile) {
    // The set is written once, into a partial folder of its own, and takes
    // the first free name in one step: a folder of the set's name is always
    // the whole set.
    PartialFolder partial;
    bool written = false;
    for (int n = 1; n <= kMaxNumber; ++n) {
        const std::string name = n == 1 ? stem : stem + "-" + std::to_string(n);
        const std::string path = besideFolder.empty() ? name : besideFolder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (!written) {
                if (!partial.make(besideFolder, stem) || !writeIntoFolder(partial.path(), tree)) {
                    return PlacedSet{};
                }
                written = true;
            }
            const MoveResult moved = partial.moveTo(path);
            if (moved == MoveResult::moved) return PlacedSet{true, path, false, false};
            if (moved == MoveResult::failed) return PlacedSet{};
            // Another process made it meanwhile: it is looked at like any other.
            if (::lstat(path.c_str(), &st) != 0) continue;
        }
        if (!S_ISDIR(st.st_mode)) continue;
        if (holdsSameFiles(path, tree)) return PlacedSet{true, path, true, false};
        // The folder of an earlier unpack, with the work saved in it since.
        struct stat start {};
        if (!startFile.empty() && ::lstat(memberHostPath(path, startFile).c_str(), &start) == 0 &&
            S_ISREG(start.st_mode)) {
            return PlacedSet{true, path, false, true};
        }
    }
    return PlacedSet{};
}

}  // namespace quillon
