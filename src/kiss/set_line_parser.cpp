// The '$' line and its continuation lines: a set's palette group and its position list.
#include <algorithm>

#include "kiss/cnf_reader.h"
#include "kiss/cnf_syntax.h"
#include "kiss/set_model.h"

namespace quillon {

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
    while (i < line.size() && cnf_syntax::isBlankOrTab(line[i])) ++i;
    std::string_view list = line.substr(std::min(i, line.size()));

    while (state.objectIndex < PositionTable::objects && !list.empty()) {
        if (list.size() == 1) {
            // A lone last byte counts only when it is '*'.
            if (list[0] == '*') {
                if (stores) set_.positions.at(state.objectIndex, state.setIndex) = "*";
                ++state.objectIndex;
            }
            break;
        }
        std::size_t tokenLength = 0;
        while (tokenLength < list.size() && cnf_syntax::isPositionByte(list[tokenLength])) {
            ++tokenLength;
        }
        if (stores) {
            set_.positions.at(state.objectIndex, state.setIndex) = list.substr(0, tokenLength);
        }
        ++state.objectIndex;
        if (list.size() - tokenLength <= 1) break;
        list.remove_prefix(tokenLength);
        while (!list.empty() && list[0] == ' ') list.remove_prefix(1);
    }
    if (state.objectIndex >= PositionTable::objects) state.inSetBlock = false;
}

}  // namespace quillon
