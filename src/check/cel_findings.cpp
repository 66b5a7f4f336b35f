// The findings of the cel lines: files that are missing or do not read, names, object numbers,
// sets, palette file choices, and a cel named twice in one object.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "check/check_context.h"
#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"

namespace quillon {

namespace {

// True when the cel is in at least one of the ten sets.
bool inSomeSet(const CelEntry& cel) {
    for (char c : cel.setFlags.str()) {
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

// True when two cels share a set (their set lists have a digit in common).
bool shareASet(const CelEntry& a, const CelEntry& b) {
    const std::string_view x = a.setFlags.str(), y = b.setFlags.str();
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i] >= '0' && x[i] <= '9' && x[i] == y[i]) return true;
    }
    return false;
}

// The name findings of a file the CNF names: not a DOS name, or another case on the disk.
void nameFindings(CheckContext& check, std::uint32_t line, std::string_view name,
                  const std::string& diskName) {
    if (!dos_name::isValidFileName(name)) {
        check.add(line, Severity::warning, CheckMsg::notDosName, {check.nameWord(name)});
    }
    if (!diskName.empty() && diskName != name) {
        check.add(line, Severity::warning, CheckMsg::caseDiffers,
                  {check.nameWord(name), cp932::toUtf8(diskName)});
    }
}

// The findings of the cel's file.
void fileFindings(CheckContext& check, std::uint32_t line, const CelEntry& cel) {
    const std::string_view name = cel.name.str();
    const CelFacts& facts = check.cel(name);
    const std::string word = check.nameWord(name);
    switch (facts.state) {
        case CelState::missing:
            if (isPictureName(name)) {
                check.add(line, Severity::error, CheckMsg::celMissing, {word});
            } else {
                check.add(line, Severity::warning, CheckMsg::notACel, {word});
            }
            return;
        case CelState::unreadable:
            check.add(line, Severity::error, CheckMsg::celUnreadable,
                      {word, check.text(facts.why)});
            return;
        case CelState::short_:
            check.add(line, Severity::warning, CheckMsg::celShort, {word});
            break;
        case CelState::palette:
            if (check.set.paletteFiles.empty()) {
                check.add(line, Severity::error, CheckMsg::noPaletteFile, {word});
            } else if (cel.paletteFile >= check.set.paletteFiles.size()) {
                check.add(line, Severity::warning, CheckMsg::paletteChoice,
                          {std::to_string(cel.paletteFile),
                           std::to_string(check.set.paletteFiles.size())});
            }
            break;
        case CelState::fullColour:
            break;
    }
    nameFindings(check, line, name, facts.diskName);
}

}  // namespace

void findCelFindings(CheckContext& check) {
    std::set<int> objectsSaid;
    // (object, folded name): the first cel line of that name in the object, and its line.
    std::map<std::pair<int, std::string>, std::pair<const CelEntry*, std::uint32_t>> first;
    std::size_t i = 0;
    for (const CelEntry* cel = check.set.columns[0].first; cel != nullptr; cel = cel->next, ++i) {
        if (i >= check.index.celLines.size()) break;
        const std::uint32_t line = check.index.celLines[i];
        if (!cel->name.empty()) fileFindings(check, line, *cel);
        const int object = cel->objectNo;
        if (object > 127 && objectsSaid.insert(object).second) {
            check.add(line, Severity::warning,
                      object > 255 ? CheckMsg::objectAbove255 : CheckMsg::objectAbove127,
                      {std::to_string(object)});
        }
        if (!inSomeSet(*cel) && isPictureName(cel->name.str())) {
            check.add(line, Severity::warning, CheckMsg::inNoSet,
                      {check.nameWord(cel->name.str())});
        }
        // The same cel in one object in other sets (in another palette, say) is drawn once in
        // each; in a set they share it is drawn twice.
        const auto [at, fresh] = first.emplace(
            std::make_pair(object, dos_name::folded(cel->name.str())), std::make_pair(cel, line));
        if (!fresh && !cel->name.empty() && shareASet(*at->second.first, *cel)) {
            check.add(line, Severity::warning, CheckMsg::celTwiceInObject,
                      {check.nameWord(cel->name.str()), std::to_string(object),
                       std::to_string(at->second.second)});
        }
    }
}

void findPaletteFileFindings(CheckContext& check) {
    const std::vector<std::string>& names = check.set.paletteFiles;
    for (std::size_t i = 0; i < names.size() && i < check.index.paletteLines.size(); ++i) {
        const std::uint32_t line = check.index.paletteLines[i];
        const std::string& name = names[i];
        if (!check.files.exists(name)) {
            check.add(line, Severity::error, CheckMsg::paletteMissing, {check.nameWord(name)});
            continue;
        }
        if (check.palettesOf(name) == 0) {
            check.add(line, Severity::error, CheckMsg::paletteUnreadable,
                      {check.nameWord(name), check.text(CheckMsg::whyPaletteForm)});
            continue;
        }
        nameFindings(check, line, name, diskNameOf(check.files, name));
    }
}

}  // namespace quillon
