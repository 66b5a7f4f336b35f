// The findings of the set records: positions and palette groups that cannot be read, cels that a
// position puts outside the play field, and palette groups beyond a palette file's palettes.
#include <charconv>
#include <set>
#include <string>
#include <utility>

#include "check/check_context.h"
#include "kiss/cnf_syntax.h"
#include "kiss/set_model.h"

namespace quillon {

namespace {

// The play field when the CNF gives no size.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 400;

// Two integers "a,b" of a text; false when it is no such pair.
bool readPair(std::string_view text, int& a, int& b) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    const std::string_view x = text.substr(0, comma), y = text.substr(comma + 1);
    const auto rx = std::from_chars(x.data(), x.data() + x.size(), a);
    const auto ry = std::from_chars(y.data(), y.data() + y.size(), b);
    return rx.ec == std::errc() && rx.ptr == x.data() + x.size() && ry.ec == std::errc() &&
           ry.ptr == y.data() + y.size();
}

// The tokens of a set line's position list: from its first position byte up to ';'.
std::vector<std::string_view> listTokens(std::string_view line, bool opensRecord) {
    std::size_t from = 1;
    if (opensRecord) from += cnf_syntax::digitRun(line, 1);
    std::string_view list = line.substr(std::min(from, line.size()));
    list = list.substr(0, list.find(';'));
    std::vector<std::string_view> tokens;
    while (!list.empty()) {
        const std::size_t start = list.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        list.remove_prefix(start);
        const std::size_t length = std::min(list.find_first_of(" \t"), list.size());
        tokens.push_back(list.substr(0, length));
        list.remove_prefix(length);
    }
    return tokens;
}

// The first token of a line's list that is no position, and the group text of a '$' line that
// is no number.
void unreadableTokens(CheckContext& check, const CnfLineIndex::SetLine& at) {
    if (at.line == 0 || at.line > check.lines.size()) return;
    const std::string_view line = check.lines[at.line - 1];
    if (at.opensRecord && line.size() > 1 && !cnf_syntax::isDigit(line[1]) &&
        !cnf_syntax::isBlankOrTab(line[1]) && line[1] != ';') {
        const std::string_view group = line.substr(1, line.find_first_of(" \t;", 1) - 1);
        check.add(at.line, Severity::error, CheckMsg::badGroup, {check.word(group)});
        return;
    }
    // A token of position bytes that is no position (",,") is kept in the
    // set as it stands, so the positions after it count on; it is still one
    // a viewer cannot read.
    const std::vector<std::string_view> tokens = listTokens(line, at.opensRecord);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (cnf_syntax::isPosition(tokens[i])) continue;
        check.add(
            at.line, Severity::error, CheckMsg::badPosition,
            {check.word(tokens[i]), std::to_string(at.firstObject + i), std::to_string(at.set)});
        break;
    }
}

// True when the cel is in set s (its set list has the digit).
bool inSet(const CelEntry& cel, int s) {
    const std::string_view flags = cel.setFlags.str();
    const auto at = static_cast<std::size_t>(s) * 2;
    return at < flags.size() && flags[at] == static_cast<char>('0' + s);
}

// The line that gave object o's position in set s (0 when none did).
std::uint32_t positionLine(const CnfLineIndex& index, int o, int s) {
    for (const CnfLineIndex::SetLine& at : index.setLines) {
        const auto object = static_cast<std::uint32_t>(o);
        if (at.set == s && object >= at.firstObject && object < at.firstObject + at.positions)
            return at.line;
    }
    return 0;
}

// The line of set s's '$' line (0 when the CNF has none).
std::uint32_t recordLine(const CnfLineIndex& index, int s) {
    for (const CnfLineIndex::SetLine& at : index.setLines) {
        if (at.set == s && at.opensRecord) return at.line;
    }
    return 0;
}

// Each object's cels that its position in a set puts outside the play field: one finding for an
// object, at the first set that does, naming its first cel outside (the same position is
// usually copied into every set).
void playFieldFindings(CheckContext& check) {
    int width = kDefaultWidth, height = kDefaultHeight;
    if (!readPair(check.set.screenSize.str(), width, height) || width <= 0 || height <= 0) {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
    std::set<int> said;  // objects
    for (const CelEntry* cel = check.set.columns[0].first; cel != nullptr; cel = cel->next) {
        const CelFacts& facts = check.cel(cel->name.str());
        if (!facts.sized()) continue;
        for (int s = 0; s < PositionTable::sets; ++s) {
            if (!inSet(*cel, s) || said.count(cel->objectNo) > 0) continue;
            int x = 0, y = 0;
            if (!readPair(check.set.positions.at(cel->objectNo, s).str(), x, y)) continue;
            const long left = long{x} + facts.xOffset, top = long{y} + facts.yOffset;
            if (left >= 0 && top >= 0 && left + facts.width <= width &&
                top + facts.height <= height) {
                continue;
            }
            said.insert(cel->objectNo);
            check.add(positionLine(check.index, cel->objectNo, s), Severity::warning,
                      CheckMsg::outsidePlayField,
                      {check.nameWord(cel->name.str()), std::to_string(cel->objectNo),
                       std::to_string(s), std::to_string(x), std::to_string(y),
                       std::to_string(width), std::to_string(height)});
        }
    }
}

// Each set whose palette group a palette file it colours does not have: one finding for a set
// and a file.
void groupFindings(CheckContext& check) {
    const SetModel& set = check.set;
    for (int s = 0; s < PositionTable::sets; ++s) {
        const std::uint32_t line = recordLine(check.index, s);
        int group = 0;
        const std::string_view text = set.paletteGroups[static_cast<std::size_t>(s)].str();
        if (line == 0 || text.empty() || !cnf_syntax::isSignedInteger(text)) continue;
        group = static_cast<int>(cnf_syntax::decimalValue(text));
        std::set<std::size_t> said;
        for (const CelEntry* cel = set.columns[0].first; cel != nullptr; cel = cel->next) {
            if (!inSet(*cel, s) || cel->paletteFile >= set.paletteFiles.size() ||
                check.cel(cel->name.str()).state != CelState::palette ||
                !said.insert(cel->paletteFile).second) {
                continue;
            }
            const std::string& file = set.paletteFiles[cel->paletteFile];
            const int palettes = check.palettesOf(file);
            if (palettes > 0 && group >= palettes) {
                check.add(line, Severity::warning, CheckMsg::groupBeyondPalettes,
                          {std::to_string(s), std::to_string(group), check.nameWord(file),
                           std::to_string(palettes)});
            }
        }
    }
}

}  // namespace

void findPositionFindings(CheckContext& check) {
    for (const CnfLineIndex::SetLine& at : check.index.setLines) {
        if (at.set < PositionTable::sets) unreadableTokens(check, at);
    }
    playFieldFindings(check);
    groupFindings(check);
}

}  // namespace quillon
