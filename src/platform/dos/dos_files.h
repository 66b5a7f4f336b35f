// The DOS file services over POSIX: directory search, attributes, rename, delete, whole-file I/O.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/byte_file.h"

namespace quillon {

// DOS attribute bits.
namespace FileAttr {
inline constexpr std::uint8_t readOnly = 1;
inline constexpr std::uint8_t hidden = 2;
inline constexpr std::uint8_t system = 4;
inline constexpr std::uint8_t volumeLabel = 8;
inline constexpr std::uint8_t directory = 16;
inline constexpr std::uint8_t archive = 32;
}  // namespace FileAttr

// Attribute masks of a directory search (see DosFiles::find).
namespace SearchMask {
// Every entry: files, directories and the volume label, hidden or not (63).
inline constexpr std::uint8_t everyEntry = FileAttr::readOnly | FileAttr::hidden |
                                           FileAttr::system | FileAttr::volumeLabel |
                                           FileAttr::directory | FileAttr::archive;
// Files, hidden and system ones too; no directories, no volume label (39).
inline constexpr std::uint8_t files =
    FileAttr::readOnly | FileAttr::hidden | FileAttr::system | FileAttr::archive;
// Files that are not hidden; system ones too (37).
inline constexpr std::uint8_t unhiddenFiles =
    FileAttr::readOnly | FileAttr::system | FileAttr::archive;
}  // namespace SearchMask

// Result bytes of file operations.
namespace IoResult {
inline constexpr int ok = 0;
inline constexpr int fileNotFound = 2;
inline constexpr int pathNotFound = 3;
inline constexpr int accessDenied = 5;
inline constexpr int fileExists = 80;
inline constexpr int endOfFile = 100;  // file ends before the data its format needs
inline constexpr int writeFault = 101;
inline constexpr int tooLarge = 102;      // a file longer than its reader takes
inline constexpr int notSupported = 103;  // the disk cannot do this (swapping two files)
}  // namespace IoResult

// The longest file read unless a reader asks for less.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

// One entry found by a directory search: its name in CP932 as the directory
// has it, and its DOS attributes.
struct DirEntry {
    std::string name;
    std::uint8_t attributes = 0;
};

// Which names an operation accepts. Cel and KCF names come from files other
// people wrote: a Local name with a path separator, a drive or ".." is a
// file that does not exist. CNF names from the command line may carry a
// directory (Any).
enum class PathScope { Local, Any };

// Which names a directory search lists: those that fit 8.3 (12 bytes of
// CP932), as DOS lists them, or every name of the folder, today's long names too.
enum class ListedNames { dos, all };

// Split of a DOS path into directory (with its trailing separator), base name
// and extension (with its dot).
struct PathParts {
    std::string directory;
    std::string name;
    std::string extension;
};

// Maps the DOS services onto one base directory (the program's "current
// directory"). Names inside are CP932; on disk a name may be UTF-8 or raw
// CP932 and both are found. Names are matched without regard to case when
// the exact name is absent.
class DosFiles {
  public:
    explicit DosFiles(std::string baseDirectory = ".");

    const std::string& baseDirectory() const { return base_; }

    // Entries of the base directory matching the DOS pattern and the
    // attribute mask: plain files always match; hidden, system, volume-label
    // and directory entries only when their bit is in the mask. Sorted by the
    // bytes of their names. Names that do not fit 8.3 (12 bytes of CP932) are
    // listed only with ListedNames::all. A hidden entry (on disk a name beginning with ".") is
    // listed by its name without the dot. With PathScope::Any a pattern may carry a directory,
    // which is then searched; a Local pattern with one finds nothing.
    //
    // Patterns: name and extension (after the last dot) match apart; "*"
    // matches any run of characters, "?" one character or, at the end of its
    // part, none; letters match without regard to case. A pattern without a
    // dot matches names without an extension ("*.*" matches every name).
    std::vector<DirEntry> find(std::string_view pattern, std::uint8_t mask,
                               PathScope scope = PathScope::Local,
                               ListedNames names = ListedNames::dos) const;
    // True when the base directory holds a regular file whose name on disk
    // ends in `suffix` (ASCII letters in either case), whatever the form of
    // the rest of its name: one that find cannot list counts too.
    bool holdsFileEndingIn(std::string_view suffix) const;

    // Attributes of a file; IoResult::fileNotFound (or pathNotFound) when absent.
    int getAttributes(std::string_view name, std::uint8_t& attributes,
                      PathScope scope = PathScope::Local) const;
    // Sets the read-only bit as given (the other bits cannot change on POSIX).
    int setAttributes(std::string_view name, std::uint8_t attributes,
                      PathScope scope = PathScope::Local);

    // Renames a file; never replaces an existing file (IoResult::fileExists).
    // A change of case only is a rename of the same file. A hidden file stays
    // hidden (its new name on disk begins with "." as well).
    int rename(std::string_view from, std::string_view to, PathScope scope = PathScope::Local);
    // Deletes a file; a read-only file or a directory is refused
    // (IoResult::accessDenied), as DOS refuses it.
    int remove(std::string_view name, PathScope scope = PathScope::Local);

    // Reads a whole file as bytes; a file longer than maxBytes is refused
    // (IoResult::tooLarge) before anything is read.
    int readFile(std::string_view name, std::string& bytes, PathScope scope = PathScope::Local,
                 std::size_t maxBytes = kMaxReadBytes) const;
    // Opens a regular file for reading by ranges (a cel or palette is read
    // only as far as its header says, however large the file).
    int openForReading(std::string_view name, ByteFile& file,
                       PathScope scope = PathScope::Local) const;
    // Writes a whole file (created or replaced) and flushes it to disk. When
    // `permissionsFrom` names an existing file, the new file gets its
    // permissions. An existing read-only file is refused (IoResult::accessDenied).
    int writeFile(std::string_view name, std::string_view bytes, PathScope scope = PathScope::Local,
                  std::string_view permissionsFrom = {});
    bool exists(std::string_view name, PathScope scope = PathScope::Local) const;
    // True when both names stand for one existing entry on disk (the same
    // file under names spelled differently, such as "./A.CEL" and "A.CEL").
    bool sameEntry(std::string_view a, PathScope scopeA, std::string_view b,
                   PathScope scopeB) const;
    // True when any of the Local names stands for the same existing entry as
    // `name` (as sameEntry would say for each). The names that entry has in
    // the base directory are found once (the folder is listed only for a file
    // of several names) and the list is compared with them in memory, so a
    // long list costs the disk no more than a short one.
    bool sameEntryAsAny(std::string_view name, PathScope scope,
                        std::span<const std::string_view> localNames) const;

    // Creates a file under a name that is free (never over an existing entry,
    // never through a symbolic link) with the mode of an ordinary new file,
    // writes the bytes and flushes them to disk. IoResult::fileExists when the
    // name is taken; after any other failure nothing of the file is left.
    int createFile(std::string_view name, std::string_view bytes,
                   PathScope scope = PathScope::Local);
    // Gives an existing file a second name that is free: a hard link, or, on
    // a disk without links, a copy with the file's mode. Never replaces. The
    // second name of a hidden file is hidden too.
    int addName(std::string_view existing, std::string_view newName,
                PathScope scope = PathScope::Local);
    // Moves a file over another name in one step, so that the name stands for
    // the old or the new file at every moment. A directory on either side is
    // refused (IoResult::accessDenied). An existing name in another case is
    // that file, replaced under its own name. The moved file keeps its hidden
    // state; an entry of the other form at the name goes afterwards.
    int replace(std::string_view from, std::string_view to, PathScope scope = PathScope::Local);
    // Swaps two existing files in one step: each name then stands for the
    // other's file, so both names stand for a whole file at every moment.
    // A directory on either side is refused (IoResult::accessDenied); a disk
    // that cannot swap gives IoResult::notSupported and changes nothing.
    int exchange(std::string_view a, std::string_view b, PathScope scope = PathScope::Local);
    // Deletes a file the program made itself, read-only or not (never a
    // directory).
    int discard(std::string_view name, PathScope scope = PathScope::Local);
    // Flushes the directory that holds the name, so that its entries as they
    // now stand reach the disk.
    int syncDirectory(std::string_view name, PathScope scope = PathScope::Local);

    // For tests: after this many more changes to the disk every further
    // change fails (IoResult::writeFault) and touches nothing, as if the
    // process had been stopped there. Creating a file and writing its bytes
    // are two changes. Empty: no stop.
    void stopAfterChanges(std::optional<int> changes) { changesLeft_ = changes; }

    // For tests: the next writeFile writes at most this many bytes and then
    // fails with IoResult::writeFault (a full disk), leaving the partial file.
    void failNextWriteAfter(std::optional<std::size_t> bytes) { failAfter_ = bytes; }

    // Splits a DOS path (separators '/' and '\\', a drive "X:").
    static PathParts splitPath(std::string_view path);
    // True for a name without path separator, drive or ".." (and not empty).
    static bool isLocalName(std::string_view name);

    // The host path of a name, resolved as described above; empty when the
    // name is not acceptable in the scope. The exact name when nothing matches.
    std::string hostPath(std::string_view name, PathScope scope) const;

  private:
    // True when one more change to the disk may happen (see stopAfterChanges).
    bool allowChange();

    std::string base_;
    std::optional<std::size_t> failAfter_;
    std::optional<int> changesLeft_;
};

}  // namespace quillon
