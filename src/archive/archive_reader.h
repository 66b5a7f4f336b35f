// Reading a set's archive: the members its headers list and the bytes of each, whatever the format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillon {

// What a member is by its header.
enum class MemberKind { file, folder, link, special };

// One member as the archive lists it. The path is the archive's own bytes,
// its parts joined by '/' (LZH folder marks already turned into '/'); the
// member-name rules decide what it means on disk.
struct ArchiveMember {
    std::string path;
    MemberKind kind = MemberKind::file;
    std::uint64_t size = 0;  // the unpacked size the header claims
};

// How a listing ended.
enum class ListResult { ok, broken, tooMany };

// How the bytes of one member came out.
enum class DataResult {
    ok,
    crcError,    // unpacked, but the check value differs: the bytes are wrong
    unreadable,  // a method the library lacks, or data that does not decode
    overBudget,  // the member claims, or its data runs to, more than the bytes left to unpack
};

// A member list and the members' bytes; one reader per archive file.
class ArchiveReader {
  public:
    virtual ~ArchiveReader() = default;
    // Lists every member in archive order; stops with tooMany past
    // `maxMembers`, and with broken when a header cannot be read.
    virtual ListResult list(std::size_t maxMembers, std::vector<ArchiveMember>& out) = 0;
    // The bytes of file member `index` of the listing, never more than its
    // claimed size nor than `budget`: a member that claims more than the
    // budget is not decoded at all. Members are read in increasing index order.
    virtual DataResult read(std::size_t index, std::uint64_t budget, std::string& bytes) = 0;
};

}  // namespace quillon
