// The split-group pass of the reader: later cels with an earlier cel's object number join its
// group.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "kiss/cnf_reader.h"
#include "kiss/kiss_report.h"
#include "kiss/set_model.h"

namespace quillon {

namespace {

// Key of an entry that is a split member: it takes part in no comparison.
constexpr std::uint32_t kMember = 0xFFFFFFFFu;
// Entries tested together for an equal object number.
constexpr std::size_t kBlock = 64;

// True when a full block holds the key (a fixed trip count without a branch,
// which the compiler turns into vector compares).
bool blockHas(const std::uint32_t* block, std::uint32_t key) {
    std::uint32_t hits = 0;
    for (std::size_t j = 0; j < kBlock; ++j) hits |= static_cast<std::uint32_t>(block[j] == key);
    return hits != 0;
}

// True when [from, to) holds the key.
bool rangeHas(const std::uint32_t* from, const std::uint32_t* to, std::uint32_t key) {
    return std::find(from, to, key) != to;
}

}  // namespace

// Every pair (A, B) of non-members, A before B in list order, is one
// comparison and one ','. The pass stays quadratic, but a comparison costs
// one look at a packed array of object numbers: the number of comparisons
// for A is the number of non-members after it, and only the entries equal to
// A's number need any work.
void CnfReader::linkSplitGroups() {
    std::vector<CelEntry*> cels;
    for (CelEntry* e = set_.columns[0].first; e != nullptr; e = e->next) cels.push_back(e);
    const std::size_t n = cels.size();
    std::vector<std::uint32_t> keys(n);
    std::uint64_t nonMembers = 0;
    for (std::size_t i = 0; i < n; ++i) {
        keys[i] = cels[i]->isSplitMember() ? kMember : cels[i]->objectNo;
        if (keys[i] != kMember) ++nonMembers;
    }
    for (std::size_t a = 0; a < n; ++a) {
        const std::uint32_t key = keys[a];
        if (key == kMember) continue;
        --nonMembers;  // the non-members after A
        report_.mark(',', nonMembers);
        // Blocks without an equal number are passed over by a branch-free test.
        std::uint32_t* k = keys.data();
        for (std::size_t b = a + 1; b < n; b += kBlock) {
            const std::size_t end = std::min(n, b + kBlock);
            if (end - b == kBlock ? !blockHas(k + b, key) : !rangeHas(k + b, k + end, key)) {
                continue;
            }
            for (std::size_t j = b; j < end; ++j) {
                if (k[j] != key) continue;
                SetModel::joinSplitGroup(cels[j], cels[a]);
                k[j] = kMember;
                --nonMembers;
            }
        }
    }
}

}  // namespace quillon
