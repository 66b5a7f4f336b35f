// The partial folder's name, its lock (flock on the folder itself, released by the kernel when the
// process dies), the move with RENAME_NOREPLACE, and the removal of what a kill left.
#include "archive/partial_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace quillon {

namespace {

// The start of every partial folder's name for a stem.
std::string prefixOf(const std::string& stem) {
    return "." + stem + ".unpacking-";
}

// The host path of a name in a folder.
std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : (folder == "/" ? "/" + name : folder + "/" + name);
}

// Opens and locks the folder without waiting; -1 when it cannot (another
// unpack holds it, or it is no folder).
int lockFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Removes a folder and everything in it; links are removed, never followed.
void removeTree(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

// True when the name is the prefix and exactly six more characters.
bool isPartialName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

PartialFolder::~PartialFolder() {
    if (!path_.empty() && !placed_) removeTree(path_);
    if (lock_ >= 0) ::close(lock_);
}

bool PartialFolder::make(const std::string& beside, const std::string& stem) {
    std::string pattern = inFolder(beside, prefixOf(stem) + "XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    path_ = pattern;
    lock_ = lockFolder(path_);
    // mkdtemp makes the folder for its owner alone; the set is everyone's to read.
    return lock_ >= 0 && ::chmod(path_.c_str(), 0755) == 0;
}

MoveResult PartialFolder::moveTo(const std::string& target) {
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        placed_ = true;
        return MoveResult::moved;
    }
    if (errno == EEXIST) return MoveResult::taken;
    if (errno != EINVAL && errno != ENOSYS) return MoveResult::failed;
    // A file system without the no-replace move: looked at first, then moved
    // (a plain move would also replace an empty folder of that name).
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) return MoveResult::taken;
    if (::rename(path_.c_str(), target.c_str()) != 0) {
        return errno == EEXIST || errno == ENOTEMPTY ? MoveResult::taken : MoveResult::failed;
    }
    placed_ = true;
    return MoveResult::moved;
}

std::vector<std::string> removeLeftoverFolders(const std::string& beside, const std::string& stem) {
    const std::string prefix = prefixOf(stem);
    std::vector<std::string> names;
    DIR* d = ::opendir(beside.empty() ? "." : beside.c_str());
    if (d == nullptr) return names;
    while (const dirent* entry = ::readdir(d)) {
        if (isPartialName(entry->d_name, prefix)) names.emplace_back(entry->d_name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    std::vector<std::string> removed;
    for (const std::string& name : names) {
        const std::string path = inFolder(beside, name);
        // A folder that an unpack still writes is locked; a killed one's lock went with it.
        const int fd = lockFolder(path);
        if (fd < 0) continue;
        removeTree(path);
        ::close(fd);
        removed.push_back(name);
    }
    return removed;
}

}  // namespace quillon
