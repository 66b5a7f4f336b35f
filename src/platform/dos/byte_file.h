// A file opened for reading by ranges: only the bytes asked for are read, whatever the file's size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quillon {

// Owns one open file descriptor; move-only. Made by DosFiles::openForReading.
class ByteFile {
  public:
    ByteFile() = default;
    ByteFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    ByteFile(ByteFile&& other) noexcept;
    ByteFile& operator=(ByteFile&& other) noexcept;
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;
    ~ByteFile();

    bool isOpen() const { return fd_ >= 0; }
    // The file's size in bytes when it was opened.
    std::uint64_t size() const { return size_; }
    // Reads up to count bytes at offset into out; the number read (fewer at
    // the end of the file or on a read error).
    std::size_t readAt(std::uint64_t offset, void* out, std::size_t count);
    // Every byte delivered by readAt since the file was opened.
    std::uint64_t bytesRead() const { return bytesRead_; }

  private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    std::uint64_t bytesRead_ = 0;
};

}  // namespace quillon
