// Planning an unpack: names, kinds, repeats and the claimed size, from the listing alone.
#include "archive/unpack_plan.h"

#include <algorithm>
#include <set>

#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// The extension of the name's last part, upper-cased, with its dot.
std::string extensionOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = last.rfind('.');
    if (dot == std::string_view::npos) return {};
    return dos_name::folded(last.substr(dot));
}

}  // namespace

std::uint64_t claimedWith(std::uint64_t claimed, std::uint64_t size) {
    // Both terms are at most one past the limit, so the sum cannot wrap.
    constexpr std::uint64_t over = unpack_limit::bytes + 1;
    return std::min(over, std::min(claimed, over) + std::min(size, over));
}

bool isSetFileName(std::string_view name) {
    const std::string ext = extensionOf(name);
    return ext == ".CNF" || ext == ".CEL" || ext == ".KCF";
}

bool isCnfName(std::string_view name) {
    return extensionOf(name) == ".CNF";
}

UnpackPlan planUnpack(const std::vector<ArchiveMember>& members) {
    UnpackPlan plan;
    // Folded names ("A/B/") of the files and of the folders planned so far.
    std::set<std::string> files, folders;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const ArchiveMember& m = members[i];
        PlannedMember p;
        p.index = i;
        p.name = memberName(m.path);
        p.folder = m.kind == MemberKind::folder;
        p.setFile = !p.folder && isSetFileName(p.name.cp932);
        p.size = p.folder ? 0 : m.size;
        plan.claimedBytes = claimedWith(plan.claimedBytes, p.size);
        if (p.setFile && (extensionOf(p.name.cp932) != ".KCF")) plan.hasSet = true;

        MemberProblem problem = MemberProblem::unsafeName;
        bool refused = true;
        if (m.kind == MemberKind::link) {
            problem = MemberProblem::link;
        } else if (m.kind == MemberKind::special) {
            problem = MemberProblem::special;
        } else if (p.name.problem != NameProblem::none) {
            const NameProblem n = p.name.problem;
            const bool leaves = n == NameProblem::absolute || n == NameProblem::drive ||
                                n == NameProblem::parentPart;
            problem = leaves ? MemberProblem::unsafeName : MemberProblem::badName;
        } else {
            // Another member of that name, or a file where a folder is needed
            // (a folder may be named again, by itself or by its files).
            std::vector<std::string> keys;
            std::string key;
            for (const std::string& part : p.name.parts)
                keys.push_back(key += dos_name::folded(part) + "/");
            bool clash = files.count(key) != 0 || (!p.folder && folders.count(key) != 0);
            for (std::size_t k = 0; k + 1 < keys.size(); ++k)
                clash = clash || files.count(keys[k]) != 0;
            refused = clash;
            problem = MemberProblem::duplicate;
            if (!clash) {
                (p.folder ? folders : files).insert(key);
                for (std::size_t k = 0; k + 1 < keys.size(); ++k) folders.insert(keys[k]);
            }
        }
        if (refused) {
            plan.refused.push_back(RefusedMember{i, p.name.cp932, problem, p.setFile});
        } else {
            plan.members.push_back(std::move(p));
        }
    }
    return plan;
}

}  // namespace quillon
