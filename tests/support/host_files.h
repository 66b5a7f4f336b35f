// Whole files on the host's disk for tests: written, read back, their permission bits and the time
// of their last status change, by path; the names in a folder, a folder's whole tree with its
// bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::test {

// Writes the file `path` with exactly these bytes (made or cut to them).
void writeHostFile(const std::filesystem::path& path, std::string_view bytes);

// The bytes of the file `path`, or "" when it cannot be read.
std::string readHostFile(const std::filesystem::path& path);

// The permission bits (rwx for owner, group, others) of `path`; 0 when it has none to give.
unsigned modeOf(const std::filesystem::path& path);

// The time of the last change to the status of `path` (its mode, its names),
// in nanoseconds: it moves even when a mode is changed and set back; 0 when
// it has none to give.
std::int64_t changeTimeOf(const std::filesystem::path& path);

// The names of the entries of the folder `dir` (not below them), sorted.
std::vector<std::string> dirNames(const std::filesystem::path& dir);

// Every entry below the folder `root`: its path relative to root to its
// bytes, folders as "<dir>", links as "<link>"; empty when root is missing.
std::map<std::string, std::string> listTree(const std::filesystem::path& root);

}  // namespace quillon::test
