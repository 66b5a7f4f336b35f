// A file opened for reading by ranges: only the bytes asked for are read, whatever the file's size.
#include "platform/dos/byte_file.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quillon {

ByteFile::ByteFile(ByteFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      bytesRead_(std::exchange(other.bytesRead_, 0)) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        bytesRead_ = std::exchange(other.bytesRead_, 0);
    }
    return *this;
}

ByteFile::~ByteFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::size_t ByteFile::readAt(std::uint64_t offset, void* out, std::size_t count) {
    if (fd_ < 0) return 0;
    auto* to = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd_, to + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytesRead_ += done;
    return done;
}

}  // namespace quillon
