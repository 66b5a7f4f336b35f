// A guard over the process's file calls: while it is armed, a change to a path outside one folder
// stops the run before it happens.
#pragma once

#include <string>

namespace quillon::fuzz {

// While armed, every call that creates, writes, renames, links, removes or
// changes the mode of a path (open for writing, fopen "w", rename, link,
// unlink, remove, mkdir, chmod, ...) is checked first: a path that does not
// lie inside `folder` (after resolving it against the current directory)
// prints the call and aborts, so the fuzzer reports it and nothing outside
// is touched. Disarmed, the calls pass unchecked (libFuzzer's own files).
class FileGuard {
  public:
    // Arms the guard for `folder` (an absolute path) until the object goes.
    explicit FileGuard(const std::string& folder);
    ~FileGuard();
    FileGuard(const FileGuard&) = delete;
    FileGuard& operator=(const FileGuard&) = delete;
};

}  // namespace quillon::fuzz
