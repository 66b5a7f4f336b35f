// The LZH archive reader: our own header walk over the mapped file, the packed data decoded by
// liblhasa.
#pragma once

#include <string>
#include <vector>

#include "archive/archive_reader.h"
#include "archive/lzh_header.h"
#include "archive/mapped_file.h"

namespace quillon {

// The headers are read here rather than by liblhasa's reader: that reader
// ends the listing at a folder-method ("-lhd-") member that carries a file's
// data without a folder name, which real sets have (their CNF among them),
// and it turns the byte 0x5C into a path separator even where it is the
// second byte of a CP932 character. Its decoders unpack every method it knows.
class LzhReader : public ArchiveReader {
  public:
    LzhReader() = default;
    // Reads the given archive bytes (kept alive by the caller).
    explicit LzhReader(std::string_view archive) : bytes_(archive) {}
    // Maps the file at the host path; false when it cannot.
    bool open(const std::string& hostPath);
    // The archive's bytes.
    std::string_view bytes() const { return bytes_; }

    ListResult list(std::size_t maxMembers, std::vector<ArchiveMember>& out) override;
    DataResult read(std::size_t index, std::uint64_t budget, std::string& bytes) override;

    // The member kind of a header: a Unix mode names links and special files;
    // the folder method with packed data is a stored file, without it a folder.
    static MemberKind kindOf(const LzhHeader& header);

  private:
    MappedFile file_;
    std::string_view bytes_;
    std::vector<LzhHeader> headers_;
};

// True when the bytes begin like an LZH archive (a method at offset 2).
bool looksLikeLzh(std::string_view bytes);

}  // namespace quillon
