// Builds a new set from the directory's .CEL files: one object per cel, split cels joined to their
// partner.
#include "kiss/cel_scanner.h"

#include <string>
#include <vector>

#include "kiss/cnf_writer.h"
#include "kiss/kiss_messages.h"
#include "kiss/progress_marks.h"
#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace quillon {

namespace {

// Attribute masks of the search: every entry, or no hidden entries and no directories.
constexpr std::uint8_t kMaskAll = 63;
constexpr std::uint8_t kMaskNoHidden = 37;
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

// Tells how many cel files were left out for their names and waits for a key
// (taken whole: a special key or a double-byte character leaves no byte).
void CelScanner::reportLeftOut(std::size_t leftOut) {
    console_.write(kissMsg(KissMsg::controlNames));
    console_.write(std::to_string(leftOut));
    console_.write(kissMsg(KissMsg::controlNamesEnd));
    console_.answerByte();
    console_.newLine();
}

StepResult CelScanner::scan() {
    std::size_t leftOut = 0;
    const std::vector<DirEntry> found =
        celFiles(files_, options_.ignoreHidden ? kMaskNoHidden : kMaskAll, leftOut);
    if (leftOut > 0) {
        console_.newLine();
        reportLeftOut(leftOut);
        if (console_.run().ended()) return StepResult::fatal(kissMsg(KissMsg::aborted));
    }
    if (found.empty()) {
        console_.newLine();
        return StepResult::fatal(kissMsg(KissMsg::noCels));
    }

    ProgressMarks marks(console_);
    std::vector<CelEntry*> independent;
    std::vector<CelEntry*> split;
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (i > 0) marks.mark('.');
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
        marks.text("\n");
        console_.write(kissMsg(KissMsg::tooManyCels));
        console_.newLine();
        console_.write(set_.cnfOutputName.str());
        console_.write(kissMsg(KissMsg::writeAndEnd));
        const std::uint8_t key = console_.answerByte();
        if (console_.run().ended()) return StepResult::fatal(kissMsg(KissMsg::aborted));
        console_.newLine();
        if (key == 'Y' || key == 'y') {
            // The set is written as found: split cels matched and joined
            // (without progress marks: the scan's progress has ended), and
            // the write allowed for this once.
            matchSplitCels(independent, split, nullptr);
            joinSplitList(split);
            set_.dataChanged = true;
            writer_.save();
            set_.dataChanged = false;
        }
        return StepResult::fatal(kissMsg(KissMsg::aborted));
    }

    matchSplitCels(independent, split, &marks);
    joinSplitList(split);
    marks.text("\n");
    return StepResult::success();
}

void CelScanner::matchSplitCels(const std::vector<CelEntry*>& independent,
                                const std::vector<CelEntry*>& split, ProgressMarks* marks) {
    if (split.empty()) return;
    std::vector<std::string> independentBases;
    independentBases.reserve(independent.size());
    for (const CelEntry* cel : independent) independentBases.push_back(baseName(cel->name));
    for (CelEntry* cel : split) {
        std::string base = baseName(cel->name);
        base.pop_back();  // the '_'
        for (std::size_t i = 0; i < independent.size(); ++i) {
            if (marks != nullptr) marks->mark(',');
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
