// Whole files on the host's disk: binary streams over the path, stat for the mode and the change
// time.
#include "support/host_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quillon::test {

void writeHostFile(const std::filesystem::path& path, std::string_view bytes) {
    // The stream closes when it goes out of scope, so the bytes have been handed to the file by
    // the time the function returns and a test can read them back.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readHostFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // On a file that did not open, the first iterator already equals the end one, which gives the
    // empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned modeOf(const std::filesystem::path& path) {
    // Zeroed first, so that the mode comes out as 0 when stat fills nothing in.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

std::int64_t changeTimeOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    // The seconds are widened to 64 bits before the multiplication: 2 s and 5 ns give 2000000005.
    return std::int64_t{st.st_ctim.tv_sec} * 1000000000 + st.st_ctim.tv_nsec;
}

std::vector<std::string> dirNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    // A directory iterator promises no order, so tests could not compare the names unsorted.
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> listTree(const std::filesystem::path& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    if (!std::filesystem::exists(root, ec)) return out;
    // With `ec` passed, a folder that cannot be opened or stepped through ends the walk instead of
    // throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const std::string rel = std::filesystem::relative(it->path(), root, ec).string();
        // Links are tested first because is_directory follows them: a link to a folder would
        // otherwise be listed as "<dir>".
        if (it->is_symlink()) {
            out[rel] = "<link>";
        } else if (it->is_directory()) {
            out[rel] = "<dir>";
        } else {
            out[rel] = readHostFile(it->path());
        }
    }
    return out;
}

}  // namespace quillon::test
