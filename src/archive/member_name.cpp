// Member names: CP932 by the disk's rule, CP932-aware splitting, refusal of names that leave the
// folder.
#include "archive/member_name.h"

#include "platform/charset/cp932.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// Splits a CP932 name at its separators; a '\' that is a trail byte stays.
std::vector<std::string> splitParts(std::string_view name) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < name.size();) {
        const std::size_t n = cp932::charLength(name, i);
        if (n == 1 && (name[i] == '/' || name[i] == '\\')) {
            parts.emplace_back();
        } else {
            parts.back().append(name.substr(i, n));
        }
        i += n;
    }
    return parts;
}

// The first problem of a name's bytes and parts, or none.
NameProblem problemOf(std::string_view cp932, const std::vector<std::string>& rawParts) {
    for (char c : cp932) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) return NameProblem::controlByte;
    }
    for (std::size_t i = 0; i < cp932.size();) {
        const std::size_t n = cp932::charLength(cp932, i);
        if (n == 1 && cp932[i] == ':') return NameProblem::drive;
        i += n;
    }
    if (!rawParts.empty() && rawParts.front().empty() && rawParts.size() > 1) {
        return NameProblem::absolute;
    }
    for (const std::string& p : rawParts) {
        if (p == "..") return NameProblem::parentPart;
    }
    return NameProblem::none;
}

}  // namespace

MemberName memberName(std::string_view stored) {
    MemberName out;
    if (!dos_name::fromDisk(stored, out.cp932)) {
        out.problem = NameProblem::noCp932Form;
        out.cp932 = std::string(stored);
        return out;
    }
    const std::vector<std::string> raw = splitParts(out.cp932);
    out.problem = problemOf(out.cp932, raw);
    for (const std::string& p : raw) {
        if (!p.empty() && p != ".") out.parts.push_back(p);
    }
    if (out.problem == NameProblem::none && out.parts.empty()) out.problem = NameProblem::empty;
    return out;
}

std::string memberHostPath(const std::string& folder, const std::vector<std::string>& parts) {
    std::string path = folder;
    for (const std::string& p : parts) {
        if (!path.empty() && path.back() != '/') path += '/';
        path += dos_name::toDisk(p);
    }
    return path;
}

}  // namespace quillon
