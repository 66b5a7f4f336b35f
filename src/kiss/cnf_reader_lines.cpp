// The reader's '#' and '$' lines: what the line parsers give, reported and stored in the set.
#include <utility>

#include "kiss/cel_line_parser.h"
#include "kiss/cnf_line_index.h"
#include "kiss/cnf_reader.h"
#include "kiss/set_line_parser.h"
#include "kiss/set_model.h"

namespace quillon {

bool CnfReader::parseCelLine(std::string_view line, std::uint32_t lineNumber) {
    cel_line::Result result = cel_line::parse(line);
    reportFindings(lineNumber, result.messages);
    if (result.ignored()) {
        if (index_ != nullptr) index_->ignoredLines.push_back(lineNumber);
        return false;
    }
    if (index_ != nullptr) index_->celLines.push_back(lineNumber);
    CelEntry* cel = set_.newCelEntry();
    *cel = std::move(*result.cel);
    set_.appendCel(0, cel);
    return true;
}

// A set index outside 0..9 (an eleventh or later '$' line) is parsed the
// same way but stores nothing; the object index moves on either way.
void CnfReader::parseSetLine(std::string_view line, int start, CnfLineState& state) {
    state.inSetBlock = true;
    const set_line::Result result = set_line::parse(line, start, state.objectIndex);
    if (state.setIndex >= 0 && state.setIndex < PositionTable::sets) {
        if (result.group)
            set_.paletteGroups[static_cast<std::size_t>(state.setIndex)] = *result.group;
        for (std::size_t i = 0; i < result.positions.size(); ++i) {
            set_.positions.at(static_cast<int>(state.objectIndex + i), state.setIndex) =
                result.positions[i];
        }
    }
    if (index_ != nullptr) {
        index_->setLines.push_back({state.lineNumber, state.setIndex, state.objectIndex,
                                    static_cast<std::uint32_t>(result.positions.size()),
                                    start == 2});
    }
    state.objectIndex += static_cast<std::uint32_t>(result.positions.size());
}

}  // namespace quillon
