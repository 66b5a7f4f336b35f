// A temporary folder for one test: made fresh under the system's temporary folder, removed whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quillon::test {

// A fresh folder, removed with the object, read-only entries included.
class TempDir {
  public:
    // Makes the folder; a failure fails the running test.
    TempDir();
    // Gives every entry back to its owner and removes the folder with all it holds.
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder itself.
    const std::filesystem::path& path() const { return path_; }
    // An entry of the folder.
    std::filesystem::path operator/(std::string_view name) const {
        return path_ / std::string(name);
    }
    // An entry of the folder as a string.
    std::string at(std::string_view name) const { return (*this / name).string(); }

    // Writes the file `name` with exactly these bytes.
    void write(std::string_view name, std::string_view bytes) const;
    // The bytes of the file `name`, or "" when it cannot be read.
    std::string read(std::string_view name) const;
    // True when the entry `name` exists.
    bool exists(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace quillon::test
