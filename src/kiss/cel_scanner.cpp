// Builds a new set from the directory's .CEL files: one object per cel, split cels joined to their
// partner.
#include "kiss/cel_scanner.h"

#include <optional>
#include <string>
#include <vector>

#include "kiss/cnf_writer.h"
#include "kiss/kiss_messages.h"
#include "kiss/kiss_report.h"
#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "platform/machine/answer.h"

namespace quillon {

namespace {

// A set holds at most this many cels.
constexpr std::size_t kCelLimit = 128;

// The name without its extension.
std::string baseName(std::string_view fileName) {
    return DosFiles::splitPath(fileName).name;
}

// True when the last character of the base is "_": a double-byte character
// whose second byte is 0x5F (雲, ダ) does not count.
bool endsWithUnderscore(std::string_view base) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < base.size(); i += cp932::charLength(base, i)) last = i;
    return !base.empty() && last == base.size() - 1 && base.back() == '_';
}

// The cel files of the directory: only files count (a directory named like a
// cel is none), and a name with a control byte is left out and counted.
std::vector<DirEntry> celFiles(const DosFiles& files, std::uint8_t mask, std::size_t& leftOut) {
    std::vector<DirEntry> out;
    leftOut = 0;
    for (DirEntry& e : files.find("*.CEL", mask)) {
        if ((e.attributes & FileAttr::directory) != 0) continue;
        if (dos_name::hasControlByte(e.name)) {
            ++leftOut;
            continue;
        }
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

// Any key goes on: the answer itself is not looked at. A question the run
// ended at has no line break after it, as the limit's question has none.
bool CelScanner::reportLeftOut(std::size_t leftOut) {
    const bool answered =
        report_
            .ask(kissMsg(report_.texts(), KissMsg::controlNames) + std::to_string(leftOut) +
                 kissMsg(report_.texts(), KissMsg::controlNamesEnd))
            .has_value();
    if (answered) report_.line("");
    return answered;
}

StepResult CelScanner::scan() {
    std::size_t leftOut = 0;
    const std::vector<DirEntry> found =
        celFiles(files_, options_.ignoreHidden ? SearchMask::unhiddenFiles : SearchMask::everyEntry,
                 leftOut);
    if (leftOut > 0) {
        report_.line("");
        if (!reportLeftOut(leftOut)) return StepResult::endedAtQuestion();
    }
    if (found.empty()) {
        report_.line("");
        return StepResult::fatal(kissMsg(report_.texts(), KissMsg::noCels));
    }

    std::vector<CelEntry*> independent;
    std::vector<CelEntry*> split;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i > 0) report_.mark('.', 1);
        const std::string base = baseName(found[i].name);
        CelEntry* cel = set_.newCelEntry();
        cel->name = found[i].name;
        if (options_.splitUnderscoreCels && endsWithUnderscore(base)) {
            cel->flags = CelFlag::splitMember;
            split.push_back(cel);
        } else {
            cel->objectNo = static_cast<std::uint16_t>(independent.size());
            set_.appendCel(0, cel);
            independent.push_back(cel);
        }
    }

    if (independent.size() + split.size() > kCelLimit) {
        report_.line("");
        report_.line(kissMsg(report_.texts(), KissMsg::tooManyCels));
        const Answer key =
            report_.ask(set_.cnfOutputName.str() + kissMsg(report_.texts(), KissMsg::writeAndEnd));
        if (!key) return StepResult::endedAtQuestion();
        report_.line("");
        if (isYes(key)) {
            // The set is written as found: split cels matched and joined
            // (without progress marks: the scan's progress has ended), and
            // the write allowed for this once.
            matchSplitCels(independent, split, false);
            joinSplitList(split);
            set_.saveAllowed = true;
            writer_.save();
            set_.saveAllowed = false;
        }
        return StepResult::fatal(kissMsg(report_.texts(), KissMsg::aborted));
    }

    matchSplitCels(independent, split, true);
    joinSplitList(split);
    report_.line("");
    return StepResult::success();
}

void CelScanner::matchSplitCels(const std::vector<CelEntry*>& independent,
                                const std::vector<CelEntry*>& split, bool marks) {
    if (split.empty()) return;
    std::vector<std::string> independentBases;
    independentBases.reserve(independent.size());
    for (const CelEntry* cel : independent) independentBases.push_back(baseName(cel->name));
    for (CelEntry* cel : split) {
        std::string base = baseName(cel->name);
        base.pop_back();  // the '_'
        for (std::size_t i = 0; i < independent.size(); ++i) {
            if (marks) report_.mark(',', 1);
            if (independentBases[i] == base) {
                SetModel::joinSplitGroup(cel, independent[i]);
                break;
            }
        }
    }
}

void CelScanner::joinSplitList(const std::vector<CelEntry*>& split) {
    // The split cels follow the last independent cel; without independent
    // cels they are the whole left column, unmatched.
    for (CelEntry* cel : split) set_.appendCel(0, cel);
}

}  // namespace quillon
