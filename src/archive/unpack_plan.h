// Which members of an archive are unpacked where, which are refused and why, before anything is
// written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "archive/archive_reader.h"
#include "archive/member_name.h"

namespace quillon {

// The limits of an archive the program unpacks.
namespace unpack_limit {
inline constexpr std::size_t members = 10000;
inline constexpr std::uint64_t bytes = std::uint64_t{256} << 20;
}  // namespace unpack_limit

// Why a member is left out.
enum class MemberProblem {
    unsafeName,  // the name could leave the folder: a "..", a root, a drive
    badName,     // no name, a control byte, or characters CP932 lacks
    link,        // a symbolic link
    special,     // a device, a pipe, anything but a file or a folder
    duplicate,   // another member has the same name (the first one stays)
    crcError,    // unpacked bytes that fail their check value
    unreadable,  // a method the library lacks, or data that does not decode
};

// One member that is unpacked.
struct PlannedMember {
    std::size_t index = 0;  // in the archive's listing
    MemberName name;
    bool folder = false;
    bool setFile = false;  // a CNF, cel or palette: the set cannot do without it
    std::uint64_t size = 0;
};

// One member that is left out, with its name for the report (CP932).
struct RefusedMember {
    std::size_t index = 0;  // in the archive's listing
    std::string name;
    MemberProblem problem = MemberProblem::unsafeName;
    bool setFile = false;
};

// The plan of an archive's listing.
struct UnpackPlan {
    std::vector<PlannedMember> members;
    std::vector<RefusedMember> refused;
    std::uint64_t claimedBytes = 0;  // the sizes all file members claim, at most one past the limit
    bool hasSet = false;             // a CNF or a cel among the members
};

// Plans the listing: every name checked by the member-name rules, links and
// special files refused, a name that repeats one before it (without regard
// to case, as DOS sees them) or that needs a folder where an earlier member
// is a file (or the other way round) refused, the claimed sizes added up.
UnpackPlan planUnpack(const std::vector<ArchiveMember>& members);

// The claimed bytes with one more member's size added, saturating one past
// unpack_limit::bytes: no sizes, however large or many, wrap the sum.
std::uint64_t claimedWith(std::uint64_t claimed, std::uint64_t size);

// True for a name whose extension is .CNF, .CEL or .KCF (any case).
bool isSetFileName(std::string_view cp932Name);

// True for a name whose extension is .CNF (any case).
bool isCnfName(std::string_view cp932Name);

}  // namespace quillon
