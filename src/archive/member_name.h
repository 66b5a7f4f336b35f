// The rules for a member's name: its CP932 form, its parts, and the names no member may have.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// Why a member name is refused, or none.
enum class NameProblem {
    none,
    empty,        // no name at all, or only "." parts
    absolute,     // starts with a separator
    drive,        // a drive ("A:") or any ':'
    parentPart,   // a ".." part
    controlByte,  // a byte below 0x20 (NUL included) or DEL
    noCp932Form,  // UTF-8 with characters CP932 lacks
};

// A member name made ready for the disk.
struct MemberName {
    NameProblem problem = NameProblem::none;
    std::string cp932;               // the whole name in CP932, parts joined by '/'
    std::vector<std::string> parts;  // its parts in CP932, "." parts dropped
};

// The name as the program holds it: a valid UTF-8 name becomes its CP932
// form, any other name is taken as CP932 bytes. Parts are split at '/' and
// at '\' where it is not the second byte of a double-byte character; empty
// and "." parts are dropped. A name that could leave the folder it is
// unpacked into, or that no DOS name can carry, has its problem set.
MemberName memberName(std::string_view stored);

// The host path of the parts below a host folder, each part in its disk form
// (UTF-8 where it converts and reads back the same, else raw CP932).
std::string memberHostPath(const std::string& folder, const std::vector<std::string>& parts);

}  // namespace quillon
