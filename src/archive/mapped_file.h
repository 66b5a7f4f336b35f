// A whole file mapped read-only into memory, for readers that parse an archive as bytes.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

// The bytes of a file for as long as the object lives; the file is never written.
class MappedFile {
  public:
    MappedFile() = default;
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps the regular file at the host path; false when it cannot.
    bool open(const std::string& hostPath);
    std::string_view bytes() const { return {data_, size_}; }

  private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace quillon
