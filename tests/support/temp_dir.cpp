// A temporary folder for one test: made with mkdtemp, every entry made removable before removal.
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/host_files.h"

namespace quillon::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "quillon-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no temporary folder from " << pattern;
        return;
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    // Entries a test made read-only (or unreadable) must not stop the cleanup;
    // a folder is opened to its owner before the walk goes into it.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_symlink(ec)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
    }
    fs::remove_all(path_, ec);
}

void TempDir::write(std::string_view name, std::string_view bytes) const {
    writeHostFile(*this / name, bytes);
}

std::string TempDir::read(std::string_view name) const {
    return readHostFile(*this / name);
}

bool TempDir::exists(std::string_view name) const {
    std::error_code ec;
    return fs::exists(*this / name, ec);
}

}  // namespace quillon::test
