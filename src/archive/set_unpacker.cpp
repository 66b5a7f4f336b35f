// The unpack step in its order: open, list, plan, limits, read every member, place the folder, find
// the start.
#include "archive/set_unpacker.h"

#include <sys/stat.h>

#include <algorithm>

#include "archive/archive_reader.h"
#include "archive/member_name.h"
#include "archive/partial_folder.h"
#include "archive/reader_choice.h"
#include "archive/set_folder.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// The problem of a member whose data did not come out.
MemberProblem problemOf(DataResult r) {
    return r == DataResult::crcError ? MemberProblem::crcError : MemberProblem::unreadable;
}

// The file the run starts from: the CNF nearest the top (the first in name
// order among equals), else the cel nearest the top; null when neither.
const TreeFile* startFileOf(const UnpackedTree& tree) {
    const TreeFile* best = nullptr;
    for (int pass = 0; pass < 2 && best == nullptr; ++pass) {
        for (const TreeFile& f : tree.files) {
            const std::string& last = f.parts.back();
            const bool wanted = pass == 0 ? isCnfName(last) : isSetFileName(last);
            if (!wanted) continue;
            if (best == nullptr || f.parts.size() < best->parts.size() ||
                (f.parts.size() == best->parts.size() && f.parts < best->parts)) {
                best = &f;
            }
        }
    }
    return best;
}

// The folder to start in: the one holding the start file, else the set's folder.
std::string startFolderOf(const std::string& folder, const TreeFile* start) {
    if (start == nullptr) return folder;
    return memberHostPath(folder, {start->parts.begin(), start->parts.end() - 1});
}

}  // namespace

void besideAndStem(const std::string& path, std::string& beside, std::string& stem) {
    const std::size_t slash = path.rfind('/');
    beside = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    stem = dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

UnpackResult unpackSet(const std::string& archiveHostPath, UnpackProgress& progress,
                       const UnpackOptions& options) {
    UnpackResult result;
    struct stat st {};
    if (::stat(archiveHostPath.c_str(), &st) != 0) {
        result.failure = UnpackFailure::missing;
        return result;
    }
    // Opening a pipe would wait for a writer for ever, a device might never end.
    if (!S_ISREG(st.st_mode)) {
        result.failure = UnpackFailure::notAFile;
        return result;
    }
    std::string beside, stem;
    besideAndStem(archiveHostPath, beside, stem);
    result.leftovers = removeLeftoverFolders(beside, stem);
    std::unique_ptr<ArchiveReader> reader = openArchive(archiveHostPath);
    std::vector<ArchiveMember> members;
    const ListResult listed =
        reader ? reader->list(unpack_limit::members, members) : ListResult::broken;
    if (listed != ListResult::ok) {
        result.failure = listed == ListResult::tooMany ? UnpackFailure::tooManyMembers
                                                       : UnpackFailure::notAnArchive;
        return result;
    }
    UnpackPlan plan = planUnpack(members);
    result.refused = plan.refused;
    if (plan.claimedBytes > unpack_limit::bytes) {
        result.failure = UnpackFailure::tooLarge;
        return result;
    }
    if (!plan.hasSet) {
        result.failure = UnpackFailure::noSet;
        return result;
    }

    UnpackedTree tree;
    // The bytes unpacked so far count against the limit as well as the
    // claims: no member gets more than what is left of it.
    std::uint64_t unpacked = 0;
    for (const PlannedMember& m : plan.members) {
        if (m.folder) {
            tree.folders.push_back(m.name.parts);
        } else {
            TreeFile f{m.name.parts, {}};
            const DataResult r = reader->read(m.index, unpack_limit::bytes - unpacked, f.bytes);
            unpacked += f.bytes.size();
            if (r == DataResult::overBudget) {
                result.failure = UnpackFailure::tooLarge;
                return result;
            }
            if (r == DataResult::ok) {
                tree.files.push_back(std::move(f));
            } else {
                result.refused.push_back(
                    RefusedMember{m.index, m.name.cp932, problemOf(r), m.setFile});
            }
        }
        progress.memberDone();
    }
    // The report keeps the archive's order.
    std::stable_sort(
        result.refused.begin(), result.refused.end(),
        [](const RefusedMember& a, const RefusedMember& b) { return a.index < b.index; });
    const bool damaged = std::any_of(result.refused.begin(), result.refused.end(),
                                     [](const RefusedMember& r) { return r.setFile; });
    if (damaged) {
        result.failure = UnpackFailure::setDamaged;
        return result;
    }

    const TreeFile* start = startFileOf(tree);
    const std::vector<std::string> noStart;
    const PlacedSet placed = placeSet(beside, stem, tree,
                                      options.again ? noStart
                                      : start       ? start->parts
                                                    : noStart);
    if (!placed.ok) {
        result.failure = UnpackFailure::cannotWrite;
        return result;
    }
    result.folder = placed.folder;
    result.reused = placed.reused;
    result.savedWork = placed.savedWork;
    result.startFolder = startFolderOf(placed.folder, start);
    return result;
}

}  // namespace quillon
