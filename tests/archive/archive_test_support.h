// Helpers for the archive tests: LZH archives built byte by byte, ZIP archives written by
// libarchive, folder listings.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "archive_builders.h"
#include "support/host_files.h"

namespace quillon::testing {

// Every entry below a folder: relative path to its bytes, folders as "<dir>",
// links as "<link>".
inline std::map<std::string, std::string> listTree(const std::string& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    if (!std::filesystem::exists(root, ec)) return out;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = std::filesystem::relative(it->path(), root, ec).string();
        if (it->is_symlink()) {
            out[rel] = "<link>";
        } else if (it->is_directory()) {
            out[rel] = "<dir>";
        } else {
            out[rel] = test::readHostFile(it->path());
        }
    }
    return out;
}

}  // namespace quillon::testing
