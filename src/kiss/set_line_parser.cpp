// The '$' line and its continuation lines: a set's palette group and its position list.
#include <algorithm>

#include "kiss/cnf_reader.h"
#include "kiss/cnf_syntax.h"
#include "kiss/set_model.h"

namespace quillon {

namespace {

// Objects a cel can name (its number is 16 bits wide).
constexpr std::uint32_t kObjectLimit = 65536;

}  // namespace

// The list is the blank- or TAB-separated tokens up to the first ';' (a
// comment after it is no position). Each token that is a position gives the
// next object's; the first token that is none ends the list of the line.
// Every object the list reaches is kept, however many: the set block goes on
// until a line of another kind.
void CnfReader::parseSetLine(std::string_view line, int start, CnfLineState& state) {
    state.inSetBlock = true;
    // A set index outside 0..9 (an eleventh or later '$' line) is parsed
    // the same way but stores nothing.
    const bool stores = state.setIndex >= 0 && state.setIndex < PositionTable::sets;
    std::size_t i = 0;
    if (start == 2) {
        const std::size_t groupLength = cnf_syntax::digitRun(line, 1);
        if (stores)
            set_.paletteGroups[static_cast<std::size_t>(state.setIndex)] =
                line.substr(1, groupLength);
        i = 1 + groupLength;
    }
    std::string_view list = line.substr(std::min(i, line.size()));
    list = list.substr(0, list.find(';'));

    while (!list.empty() && state.objectIndex < kObjectLimit) {
        const std::size_t from = list.find_first_not_of(" \t");
        if (from == std::string_view::npos) break;
        list.remove_prefix(from);
        const std::size_t length = std::min(list.find_first_of(" \t"), list.size());
        const std::string_view token = list.substr(0, length);
        if (!cnf_syntax::isPosition(token)) break;
        if (stores) {
            set_.positions.at(static_cast<int>(state.objectIndex), state.setIndex) = token;
        }
        ++state.objectIndex;
        list.remove_prefix(length);
    }
}

}  // namespace quillon
