// The DOS file services over POSIX: name resolution, directory search, attributes, whole-file I/O.
#include "platform/dos/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/charset/cp932.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// The result byte for an errno value.
int fromErrno(int e, int fallback = IoResult::accessDenied) {
    switch (e) {
        case ENOENT:
        case ENAMETOOLONG:
        case ELOOP:
            return IoResult::fileNotFound;
        case ENOTDIR:
            return IoResult::pathNotFound;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
        case ETXTBSY:
        case EBUSY:
            return IoResult::accessDenied;
        case EEXIST:
        case ENOTEMPTY:
            return IoResult::fileExists;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
        case EIO:
            return IoResult::writeFault;
        default:
            return fallback;
    }
}

// A path inside a directory.
std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// True for a single-byte separator at position i of a CP932 text.
bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

// True for a drive "X:" at the start of a path.
bool hasDrive(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return false;
    const char c = path[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// One entry of a directory on disk with its CP932 name.
struct DiskEntry {
    std::string onDisk;
    std::string name;  // CP932, the leading dot of a hidden name kept
};

// The entries of a directory that have a CP932 name, "." and ".." left out.
std::vector<DiskEntry> listDirectory(const std::string& dir) {
    std::vector<DiskEntry> out;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return out;
    cp932::Encoder encoder;
    while (const dirent* e = ::readdir(d)) {
        const std::string onDisk = e->d_name;
        if (onDisk == "." || onDisk == "..") continue;
        DiskEntry entry;
        if (!dos_name::fromDisk(onDisk, entry.name, encoder)) continue;
        entry.onDisk = onDisk;
        out.push_back(std::move(entry));
    }
    ::closedir(d);
    return out;
}

// The DOS attributes of an entry on disk.
std::uint8_t attributesOf(const struct stat& st, bool hidden) {
    std::uint8_t a = 0;
    if (S_ISDIR(st.st_mode)) a |= FileAttr::directory;
    if (S_ISREG(st.st_mode)) a |= FileAttr::archive;
    if ((st.st_mode & S_IWUSR) == 0) a |= FileAttr::readOnly;
    if (hidden) a |= FileAttr::hidden;
    return a;
}

// A name resolved to the disk: the existing entry it means, or the path a
// new file of that name gets.
struct Resolved {
    int result = IoResult::ok;  // not ok: the name is not acceptable, or its directory is missing
    std::string dir;            // host directory
    std::string path;           // host path
    bool found = false;
    bool hidden = false;  // the entry's name on disk begins with "."
    std::string file;     // the CP932 file name, without directory
};

// The two names of a rename, a second name or a replacement: the first must
// name an existing entry, the second an acceptable name in an existing
// directory; result says which failed first.
struct ResolvedPair {
    int result = IoResult::ok;
    Resolved src;
    Resolved dst;
};

// The host directory of a DOS directory part (Any scope).
int hostDirectory(const std::string& base, std::string_view dirPart, std::string& out) {
    if (dirPart.empty()) {
        out = base;
        return IoResult::ok;
    }
    if (hasDrive(dirPart)) return IoResult::pathNotFound;
    std::string d(dirPart);
    for (std::size_t i = 0; i < d.size();) {
        const std::size_t n = cp932::charLength(d, i);
        if (n == 1 && d[i] == '\\') d[i] = '/';
        i += n;
    }
    d = dos_name::toDisk(d);
    out = d.front() == '/' ? d : join(base, d);
    struct stat st {};
    if (::stat(out.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return IoResult::pathNotFound;
    return IoResult::ok;
}

// True when something exists at the path (a dangling link counts).
bool present(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// How near a name in the folder comes to the DOS name `file`: 1 the same
// without regard to case, 2 its hidden form (a leading dot) exactly, 3 the
// hidden form without regard to case, 4 no match.
int nearness(const std::string& name, const std::string& file) {
    if (dos_name::sameIgnoringCase(name, file)) return 1;
    if (name.front() != '.') return 4;
    const std::string_view bare = std::string_view(name).substr(1);
    if (bare == file) return 2;
    return dos_name::sameIgnoringCase(bare, file) ? 3 : 4;
}

// The entry nearest to `file` (the first name in byte order among equals); null when none matches.
const DiskEntry* nearestEntry(const std::vector<DiskEntry>& entries, const std::string& file) {
    const DiskEntry* best = nullptr;
    int bestRank = 4;
    for (const DiskEntry& e : entries) {
        const int rank = nearness(e.name, file);
        if (rank < bestRank || (rank == bestRank && rank < 4 && e.name < best->name)) {
            best = &e;
            bestRank = rank;
        }
    }
    return best;
}

// The name found as the file `leaf` in its folder.
Resolved foundAs(Resolved r, const std::string& leaf) {
    r.found = true;
    r.path = join(r.dir, leaf);
    r.hidden = leaf.front() == '.';
    return r;
}

// Resolves a DOS name: the exact name, then a match without regard to case,
// then the hidden form (the name with a leading dot), exact before folded.
Resolved resolve(const std::string& base, std::string_view name, PathScope scope) {
    Resolved r;
    if (scope == PathScope::Local && !DosFiles::isLocalName(name)) {
        r.result = IoResult::fileNotFound;
        return r;
    }
    const PathParts parts = DosFiles::splitPath(name);
    r.file = parts.name + parts.extension;
    if (!DosFiles::isLocalName(r.file)) {
        r.result = IoResult::fileNotFound;
        return r;
    }
    r.result = hostDirectory(base, parts.directory, r.dir);
    if (r.result != IoResult::ok) return r;

    const std::string diskForm = dos_name::toDisk(r.file);
    for (const std::string& form : {diskForm, r.file}) {
        if (present(join(r.dir, form))) return foundAs(r, form);
    }
    const std::vector<DiskEntry> entries = listDirectory(r.dir);
    const DiskEntry* best = nearestEntry(entries, r.file);
    if (best != nullptr) return foundAs(r, best->onDisk);
    r.path = join(r.dir, diskForm);
    return r;
}

// An entry of a folder listing and whether its name on disk is the hidden form.
struct FoundEntry {
    DirEntry entry;
    bool hidden;
};

// The files and folders of `dir` whose DOS name matches `filePattern`, in the
// folder's order; those with an attribute of `special` not in `mask` left out.
std::vector<FoundEntry> matchingEntries(const std::string& dir, const std::string& filePattern,
                                        std::uint8_t mask, ListedNames names) {
    constexpr std::uint8_t special =
        FileAttr::hidden | FileAttr::system | FileAttr::volumeLabel | FileAttr::directory;
    std::vector<FoundEntry> found;
    for (const DiskEntry& e : listDirectory(dir)) {
        const bool hidden = e.name.front() == '.';
        const std::string dosName = hidden ? e.name.substr(1) : e.name;
        if (dosName.empty() || (names == ListedNames::dos && dosName.size() > 12)) continue;
        struct stat st {};
        if (::stat(join(dir, e.onDisk).c_str(), &st) != 0) continue;
        if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) continue;
        const std::uint8_t attributes = attributesOf(st, hidden);
        if ((attributes & special & ~mask) != 0) continue;
        if (!dos_name::matches(filePattern, dosName)) continue;
        found.push_back({{dosName, attributes}, hidden});
    }
    return found;
}

// True when two host paths are one directory.
bool sameDirectory(const std::string& a, const std::string& b) {
    if (a == b) return true;
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The folded forms under which a Local name could resolve to the entry on
// disk at `onDisk`: its bytes, its CP932 name, each also without the leading
// dot of a hidden name.
void addFoldedForms(const std::string& onDisk, std::vector<std::string>& keys) {
    std::string cp932Name;
    for (const std::string& form :
         {onDisk, dos_name::fromDisk(onDisk, cp932Name) ? cp932Name : onDisk}) {
        keys.push_back(dos_name::folded(form));
        if (form.size() > 1 && form.front() == '.')
            keys.push_back(dos_name::folded(form.substr(1)));
    }
}

// The folded forms of every name the found entry `r` (whose status is `st`)
// has in the base directory: its own name when it lies there, and for a file
// of several names the entries of one listing that are the same file.
std::vector<std::string> namesInBase(const std::string& base, const Resolved& r,
                                     const struct stat& st) {
    std::vector<std::string> keys;
    if (sameDirectory(r.dir, base)) addFoldedForms(r.path.substr(r.path.rfind('/') + 1), keys);
    if (st.st_nlink <= 1 || S_ISDIR(st.st_mode)) return keys;
    DIR* d = ::opendir(base.c_str());
    if (d == nullptr) return keys;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_ino != st.st_ino) continue;
        const std::string onDisk = e->d_name;
        struct stat other {};
        if (::lstat(join(base, onDisk).c_str(), &other) == 0 && other.st_dev == st.st_dev &&
            other.st_ino == st.st_ino) {
            addFoldedForms(onDisk, keys);
        }
    }
    ::closedir(d);
    return keys;
}

// Resolves both names of a pair, the first first (see ResolvedPair).
ResolvedPair resolvePair(const std::string& base, std::string_view from, std::string_view to,
                         PathScope scope) {
    ResolvedPair pair;
    pair.src = resolve(base, from, scope);
    if (pair.src.result != IoResult::ok) {
        pair.result = pair.src.result;
    } else if (!pair.src.found) {
        pair.result = IoResult::fileNotFound;
    } else {
        pair.dst = resolve(base, to, scope);
        pair.result = pair.dst.result;
    }
    return pair;
}

// Renames without ever replacing an existing entry.
int renameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return IoResult::ok;
    }
    if (errno != EINVAL && errno != ENOSYS) return fromErrno(errno);
#endif
    // A hard link never replaces; the old name then goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return IoResult::ok;
    }
    if (errno == EEXIST) return IoResult::fileExists;
    if (present(to)) return IoResult::fileExists;
    if (::rename(from.c_str(), to.c_str()) == 0) return IoResult::ok;
    return fromErrno(errno);
}

// Writes all bytes to a descriptor.
int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fromErrno(errno, IoResult::writeFault);
        }
        done += static_cast<std::size_t>(n);
    }
    return IoResult::ok;
}

// Opens a regular file for reading (a device, a FIFO or a directory is
// refused without waiting); its status in st.
int openRegular(const std::string& path, int& fd, struct stat& st) {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fromErrno(errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fd = -1;
        return IoResult::accessDenied;
    }
    return IoResult::ok;
}

// Reads a descriptor to its end; IoResult::tooLarge past maxBytes.
int readAll(int fd, std::string& bytes, std::size_t maxBytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return IoResult::ok;
        if (n < 0) {
            if (errno == EINTR) continue;
            return fromErrno(errno);
        }
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) return IoResult::tooLarge;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// Flushes a descriptor to disk; a file system that cannot flush is no failure.
int flushFile(int fd) {
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return IoResult::writeFault;
    return IoResult::ok;
}

// Opens a new file for writing that did not exist, never through a link.
int createExclusive(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// True for a directory at the path (a link is not followed).
bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True for the errno of a disk that keeps no second names of a file.
bool noLinksHere(int e) {
    return e == EPERM || e == EXDEV || e == ENOTSUP || e == EOPNOTSUPP || e == EMLINK;
}

// Copies a regular file to a new name with its mode and flushes the copy.
int copyFile(const std::string& from, const std::string& to) {
    int in = -1;
    struct stat st {};
    int result = openRegular(from, in, st);
    if (result != IoResult::ok) return result;
    std::string bytes;
    result = readAll(in, bytes, kMaxReadBytes);
    ::close(in);
    if (result != IoResult::ok) return result;
    const int out = createExclusive(to);
    if (out < 0) return fromErrno(errno);
    result = writeAll(out, bytes);
    if (result == IoResult::ok && ::fchmod(out, st.st_mode & 07777) != 0) result = fromErrno(errno);
    if (result == IoResult::ok) result = flushFile(out);
    if (::close(out) != 0 && result == IoResult::ok) result = IoResult::writeFault;
    if (result != IoResult::ok) ::unlink(to.c_str());
    return result;
}

// Opens for reading the regular file that a DOS name resolves to; fd and st
// describe it when the result is ok.
int openNamed(const std::string& base, std::string_view name, PathScope scope, int& fd,
              struct stat& st) {
    const Resolved r = resolve(base, name, scope);
    if (r.result != IoResult::ok) return r.result;
    if (!r.found) return IoResult::fileNotFound;
    return openRegular(r.path, fd, st);
}

}  // namespace

DosFiles::DosFiles(std::string baseDirectory) : base_(std::move(baseDirectory)) {
    if (base_.empty()) base_ = ".";
}

std::vector<DirEntry> DosFiles::find(std::string_view pattern, std::uint8_t mask, PathScope scope,
                                     ListedNames names) const {
    std::vector<DirEntry> out;
    if (scope == PathScope::Local && !isLocalName(pattern)) return out;
    const PathParts parts = splitPath(pattern);
    std::string dir;
    if (hostDirectory(base_, parts.directory, dir) != IoResult::ok) return out;
    std::vector<FoundEntry> found = matchingEntries(dir, parts.name + parts.extension, mask, names);
    // Byte order of the names; of two entries with one name (a file and its
    // hidden form) the one that name resolution finds comes first and stays.
    std::sort(found.begin(), found.end(), [](const FoundEntry& a, const FoundEntry& b) {
        if (a.entry.name != b.entry.name) return a.entry.name < b.entry.name;
        return !a.hidden && b.hidden;
    });
    for (const FoundEntry& f : found) {
        if (!out.empty() && out.back().name == f.entry.name) continue;
        out.push_back(f.entry);
    }
    return out;
}

bool DosFiles::holdsFileEndingIn(std::string_view suffix) const {
    DIR* d = ::opendir(base_.c_str());
    if (d == nullptr) return false;
    bool held = false;
    while (!held) {
        const dirent* e = ::readdir(d);
        if (e == nullptr) break;
        const std::string_view onDisk = e->d_name;
        if (onDisk.size() <= suffix.size() ||
            !dos_name::sameIgnoringCase(onDisk.substr(onDisk.size() - suffix.size()), suffix)) {
            continue;
        }
        struct stat st {};
        held = ::stat(join(base_, std::string(onDisk)).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    ::closedir(d);
    return held;
}

int DosFiles::getAttributes(std::string_view name, std::uint8_t& attributes,
                            PathScope scope) const {
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return r.result;
    if (!r.found) return IoResult::fileNotFound;
    struct stat st {};
    if (::stat(r.path.c_str(), &st) != 0) return fromErrno(errno);
    attributes = attributesOf(st, r.hidden);
    return IoResult::ok;
}

int DosFiles::setAttributes(std::string_view name, std::uint8_t attributes, PathScope scope) {
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return r.result;
    if (!r.found) return IoResult::fileNotFound;
    // A symbolic link is not followed: the mode of a file elsewhere is never
    // changed through a name in this directory.
    struct stat st {};
    if (::lstat(r.path.c_str(), &st) != 0) return fromErrno(errno);
    if (S_ISLNK(st.st_mode)) return IoResult::accessDenied;
    mode_t mode = st.st_mode & 07777;
    if ((attributes & FileAttr::readOnly) != 0) {
        mode &= static_cast<mode_t>(~S_IWUSR);
    } else {
        mode |= S_IWUSR;
    }
    if (mode == (st.st_mode & 07777)) return IoResult::ok;
    if (!allowChange()) return IoResult::writeFault;
    if (::chmod(r.path.c_str(), mode) != 0) return fromErrno(errno);
    return IoResult::ok;
}

int DosFiles::rename(std::string_view from, std::string_view to, PathScope scope) {
    const ResolvedPair pair = resolvePair(base_, from, to, scope);
    if (pair.result != IoResult::ok) return pair.result;
    const Resolved& src = pair.src;
    const Resolved& dst = pair.dst;

    std::string target = dos_name::toDisk(dst.file);
    if (src.hidden && target.front() != '.') target.insert(0, ".");
    const std::string targetPath = join(dst.dir, target);
    if (targetPath == src.path) return IoResult::ok;
    if (dst.found) {
        // Only the same file under another case may stand at the new name.
        struct stat a {};
        struct stat b {};
        if (::lstat(src.path.c_str(), &a) != 0 || ::lstat(dst.path.c_str(), &b) != 0 ||
            a.st_dev != b.st_dev || a.st_ino != b.st_ino) {
            return IoResult::fileExists;
        }
        if (!allowChange()) return IoResult::writeFault;
        if (::rename(src.path.c_str(), targetPath.c_str()) != 0) return fromErrno(errno);
        return IoResult::ok;
    }
    if (!allowChange()) return IoResult::writeFault;
    return renameNoReplace(src.path, targetPath);
}

int DosFiles::remove(std::string_view name, PathScope scope) {
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return r.result;
    if (!r.found) return IoResult::fileNotFound;
    struct stat st {};
    if (::stat(r.path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode) || (st.st_mode & S_IWUSR) == 0) return IoResult::accessDenied;
    }
    if (!allowChange()) return IoResult::writeFault;
    if (::unlink(r.path.c_str()) != 0) return fromErrno(errno);
    return IoResult::ok;
}

int DosFiles::readFile(std::string_view name, std::string& bytes, PathScope scope,
                       std::size_t maxBytes) const {
    bytes.clear();
    int fd = -1;
    struct stat st {};
    const int opened = openNamed(base_, name, scope, fd, st);
    if (opened != IoResult::ok) return opened;
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return IoResult::tooLarge;
    }
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    const int result = readAll(fd, bytes, maxBytes);
    ::close(fd);
    if (result != IoResult::ok) bytes.clear();
    return result;
}

int DosFiles::openForReading(std::string_view name, ByteFile& file, PathScope scope) const {
    file = ByteFile();
    int fd = -1;
    struct stat st {};
    const int opened = openNamed(base_, name, scope, fd, st);
    if (opened != IoResult::ok) return opened;
    file = ByteFile(fd, static_cast<std::uint64_t>(st.st_size));
    return IoResult::ok;
}

int DosFiles::writeFile(std::string_view name, std::string_view bytes, PathScope scope,
                        std::string_view permissionsFrom) {
    const std::optional<std::size_t> failAfter = failAfter_;
    failAfter_.reset();
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return r.result;
    if (r.found) {
        struct stat st {};
        if (::stat(r.path.c_str(), &st) == 0 &&
            (S_ISDIR(st.st_mode) || (st.st_mode & S_IWUSR) == 0)) {
            return IoResult::accessDenied;
        }
    }
    std::optional<mode_t> mode;
    if (!permissionsFrom.empty()) {
        const Resolved p = resolve(base_, permissionsFrom, scope);
        struct stat st {};
        if (p.found && ::stat(p.path.c_str(), &st) == 0) mode = st.st_mode & 07777;
    }

    if (!allowChange()) return IoResult::writeFault;
    const int fd = ::open(r.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return fromErrno(errno);
    if (failAfter) {
        writeAll(fd, bytes.substr(0, std::min(*failAfter, bytes.size())));
        ::close(fd);
        return IoResult::writeFault;
    }
    int result = writeAll(fd, bytes);
    if (result == IoResult::ok && mode && ::fchmod(fd, *mode) != 0) result = fromErrno(errno);
    if (result == IoResult::ok) result = flushFile(fd);
    if (::close(fd) != 0 && result == IoResult::ok) result = IoResult::writeFault;
    return result;
}

bool DosFiles::exists(std::string_view name, PathScope scope) const {
    const Resolved r = resolve(base_, name, scope);
    return r.result == IoResult::ok && r.found;
}

bool DosFiles::sameEntry(std::string_view a, PathScope scopeA, std::string_view b,
                         PathScope scopeB) const {
    const Resolved ra = resolve(base_, a, scopeA);
    const Resolved rb = resolve(base_, b, scopeB);
    if (ra.result != IoResult::ok || rb.result != IoResult::ok || !ra.found || !rb.found) {
        return false;
    }
    struct stat sa {};
    struct stat sb {};
    return ::lstat(ra.path.c_str(), &sa) == 0 && ::lstat(rb.path.c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool DosFiles::sameEntryAsAny(std::string_view name, PathScope scope,
                              std::span<const std::string_view> localNames) const {
    const Resolved r = resolve(base_, name, scope);
    struct stat st {};
    if (r.result != IoResult::ok || !r.found || ::lstat(r.path.c_str(), &st) != 0) return false;
    const std::vector<std::string> keys = namesInBase(base_, r, st);
    if (keys.empty()) return false;
    // Only a name that folds like one of the entry's names can resolve to it;
    // those few are checked on disk, each once.
    std::vector<std::string_view> checked;
    for (const std::string_view local : localNames) {
        // Most names are passed over by their length alone.
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const std::string& k) { return k.size() == local.size(); })) {
            continue;
        }
        if (!isLocalName(local)) continue;
        if (std::find(keys.begin(), keys.end(), dos_name::folded(local)) == keys.end()) continue;
        if (std::find(checked.begin(), checked.end(), local) != checked.end()) continue;
        checked.push_back(local);
        if (sameEntry(name, scope, local, PathScope::Local)) return true;
    }
    return false;
}

int DosFiles::createFile(std::string_view name, std::string_view bytes, PathScope scope) {
    const std::optional<std::size_t> failAfter = failAfter_;
    failAfter_.reset();
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return r.result;
    if (r.found) return IoResult::fileExists;
    if (!allowChange()) return IoResult::writeFault;
    const int fd = createExclusive(r.path);
    if (fd < 0) return fromErrno(errno);
    // A stop after the creation leaves the empty file, as a killed process would.
    if (!allowChange()) {
        ::close(fd);
        return IoResult::writeFault;
    }
    int result = IoResult::ok;
    if (failAfter) {
        writeAll(fd, bytes.substr(0, std::min(*failAfter, bytes.size())));
        result = IoResult::writeFault;
    } else {
        result = writeAll(fd, bytes);
        if (result == IoResult::ok) result = flushFile(fd);
    }
    if (::close(fd) != 0 && result == IoResult::ok) result = IoResult::writeFault;
    if (result != IoResult::ok && allowChange()) ::unlink(r.path.c_str());
    return result;
}

int DosFiles::addName(std::string_view existing, std::string_view newName, PathScope scope) {
    const ResolvedPair pair = resolvePair(base_, existing, newName, scope);
    if (pair.result != IoResult::ok) return pair.result;
    const Resolved& src = pair.src;
    const Resolved& dst = pair.dst;
    if (dst.found) return IoResult::fileExists;
    if (!allowChange()) return IoResult::writeFault;
    // A hidden file's second name is hidden as well.
    const std::string target =
        src.hidden ? join(dst.dir, "." + dos_name::toDisk(dst.file)) : dst.path;
    if (::link(src.path.c_str(), target.c_str()) == 0) return IoResult::ok;
    if (!noLinksHere(errno)) return fromErrno(errno);
    return copyFile(src.path, target);
}

int DosFiles::replace(std::string_view from, std::string_view to, PathScope scope) {
    const ResolvedPair pair = resolvePair(base_, from, to, scope);
    if (pair.result != IoResult::ok) return pair.result;
    const Resolved& src = pair.src;
    const Resolved& dst = pair.dst;
    if (isDirectory(src.path) || (dst.found && isDirectory(dst.path))) {
        return IoResult::accessDenied;
    }
    if (src.path == dst.path) return IoResult::ok;
    // The file keeps its own hidden state: an entry of the other form at the
    // name goes once the file stands there (the name resolves to the new one
    // in between).
    const bool inPlace = dst.found && dst.hidden == src.hidden;
    const std::string target =
        inPlace ? dst.path : join(dst.dir, (src.hidden ? "." : "") + dos_name::toDisk(dst.file));
    if (!allowChange()) return IoResult::writeFault;
    if (::rename(src.path.c_str(), target.c_str()) != 0) return fromErrno(errno);
    if (dst.found && !inPlace) {
        if (!allowChange()) return IoResult::writeFault;
        ::unlink(dst.path.c_str());
    }
    // Two names of one file: rename leaves both, so the old name goes here.
    if (present(src.path)) ::unlink(src.path.c_str());
    return IoResult::ok;
}

int DosFiles::exchange(std::string_view a, std::string_view b, PathScope scope) {
    const ResolvedPair pair = resolvePair(base_, a, b, scope);
    if (pair.result != IoResult::ok) return pair.result;
    if (!pair.dst.found) return IoResult::fileNotFound;
    if (isDirectory(pair.src.path) || isDirectory(pair.dst.path)) return IoResult::accessDenied;
    if (pair.src.path == pair.dst.path) return IoResult::ok;
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    if (!allowChange()) return IoResult::writeFault;
    if (::renameat2(AT_FDCWD, pair.src.path.c_str(), AT_FDCWD, pair.dst.path.c_str(),
                    RENAME_EXCHANGE) == 0) {
        return IoResult::ok;
    }
    return errno == EINVAL || errno == ENOSYS ? IoResult::notSupported : fromErrno(errno);
#else
    return IoResult::notSupported;
#endif
}

int DosFiles::discard(std::string_view name, PathScope scope) {
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return r.result;
    if (!r.found) return IoResult::fileNotFound;
    if (isDirectory(r.path)) return IoResult::accessDenied;
    if (!allowChange()) return IoResult::writeFault;
    if (::unlink(r.path.c_str()) != 0) return fromErrno(errno);
    return IoResult::ok;
}

int DosFiles::syncDirectory(std::string_view name, PathScope scope) {
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return r.result;
    const int fd = ::open(r.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fromErrno(errno);
    const int result = flushFile(fd);
    ::close(fd);
    return result;
}

bool DosFiles::allowChange() {
    if (!changesLeft_) return true;
    if (*changesLeft_ <= 0) return false;
    --*changesLeft_;
    return true;
}

PathParts DosFiles::splitPath(std::string_view path) {
    std::size_t start = hasDrive(path) ? 2 : 0;
    for (std::size_t i = start; i < path.size();) {
        const std::size_t n = cp932::charLength(path, i);
        if (n == 1 && isSeparator(path[i])) start = i + 1;
        i += n;
    }
    PathParts parts;
    parts.directory = std::string(path.substr(0, start));
    const std::string_view file = path.substr(start);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || file == "..") {
        parts.name = std::string(file);
    } else {
        parts.name = std::string(file.substr(0, dot));
        parts.extension = std::string(file.substr(dot));
    }
    return parts;
}

bool DosFiles::isLocalName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = cp932::charLength(name, i);
        if (n == 1 && (isSeparator(name[i]) || name[i] == ':' || name[i] == '\0')) return false;
        i += n;
    }
    return true;
}

std::string DosFiles::hostPath(std::string_view name, PathScope scope) const {
    const Resolved r = resolve(base_, name, scope);
    if (r.result != IoResult::ok) return {};
    return r.path;
}

}  // namespace quillon
