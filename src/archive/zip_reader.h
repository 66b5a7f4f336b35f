// The ZIP archive reader, over libarchive (liblhasa reads LZH only).
#pragma once

#include <string>
#include <vector>

#include "archive/archive_reader.h"

struct archive;

namespace quillon {

// Lists the members from the central directory and unpacks them in order.
// Names come as the archive stores them: UTF-8 when the archive says so,
// else its own bytes (CP932 from Japanese systems), never re-coded.
class ZipReader : public ArchiveReader {
  public:
    ZipReader() = default;
    ~ZipReader() override;
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // Opens the file at the host path; false when libarchive cannot.
    bool open(const std::string& hostPath);

    ListResult list(std::size_t maxMembers, std::vector<ArchiveMember>& out) override;
    DataResult read(std::size_t index, std::uint64_t budget, std::string& bytes) override;

  private:
    // (Re)opens the archive at its first member; false when it cannot.
    bool rewind();
    // Steps to the header of member `index`; false when it cannot.
    bool seekTo(std::size_t index);

    std::string path_;
    struct archive* archive_ = nullptr;
    std::size_t current_ = 0;  // index of the header read last
    bool haveHeader_ = false;  // a header has been read since the rewind
    std::vector<std::uint64_t> sizes_;
};

// True when the bytes begin like a ZIP archive.
bool looksLikeZip(std::string_view bytes);

}  // namespace quillon
