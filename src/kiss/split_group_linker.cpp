// The split-group pass of the reader: later cels with an earlier cel's object number join its
// group.
#include <cstdint>
#include <vector>

#include "kiss/cnf_reader.h"
#include "kiss/kiss_report.h"
#include "kiss/set_model.h"

namespace quillon {

// Every pair (A, B) of non-members, A before B in list order, is one
// comparison and one ','; a B with A's object number joins A's group and
// takes part in no later comparison. The first non-member of each number is
// therefore the head of its group and every later one joins it, which one
// look-up in a table by object number finds. The marks come to the same
// count without making the comparisons: the heads compare with each other
// once a pair, h(h-1)/2, and a member was compared with every head up to
// and including its own, as many as its head's place among the heads.
void CnfReader::linkSplitGroups() {
    constexpr std::uint32_t none = 0;
    // The place (from 1) among the heads of the head of each object number.
    std::vector<std::uint32_t> placeOf(std::size_t{1} << 16, none);
    std::vector<CelEntry*> heads;
    std::uint64_t marks = 0;
    for (CelEntry* e = set_.columns[0].first; e != nullptr; e = e->next) {
        if (e->isSplitMember()) continue;
        std::uint32_t& place = placeOf[e->objectNo];
        if (place == none) {
            heads.push_back(e);
            place = static_cast<std::uint32_t>(heads.size());
        } else {
            SetModel::joinSplitGroup(e, heads[place - 1]);
            marks += place;
        }
    }
    const std::uint64_t h = heads.size();
    report_.mark(',', marks + (h == 0 ? 0 : h * (h - 1) / 2));
}

}  // namespace quillon
