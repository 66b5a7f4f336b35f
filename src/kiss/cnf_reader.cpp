// Reads an existing CNF: opening with the read-only attribute, the line loop and the header lines.
#include "kiss/cnf_reader.h"

#include <iterator>
#include <string>

#include "kiss/cnf_encoding.h"
#include "kiss/cnf_layout.h"
#include "kiss/cnf_line_index.h"
#include "kiss/cnf_syntax.h"
#include "kiss/kiss_messages.h"
#include "kiss/kiss_report.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_text.h"

namespace quillon {

namespace {

// Lines are kept whole: a longer line than the old sets had (kMaxTextBytes)
// (a cel whose comment holds a text box, say) loses nothing.
constexpr std::size_t kWholeLine = static_cast<std::size_t>(-1);

// A line of blanks and TABs only: it carries nothing.
bool isBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// True for the writer's own three header lines at the start of the file:
// they are written anew, never kept (so a saved file does not gather them).
bool startsWithWriterHeader(const std::vector<std::string>& lines) {
    const std::string rule = cnf_layout::ruleLine();
    return lines.size() >= 3 && lines[0] == rule && lines[1].rfind(";     ", 0) == 0 &&
           lines[2] == rule;
}

// The first blank- or TAB-separated token of the line is a position token (a
// continuation line of a record, whose first position may be one kept as it stands).
bool startsWithPosition(std::string_view line) {
    const std::size_t from = line.find_first_not_of(" \t");
    if (from == std::string_view::npos) return false;
    const std::size_t to = line.find_first_of(" \t;", from);
    return cnf_syntax::isPositionToken(
        line.substr(from, to == std::string_view::npos ? to : to - from));
}

// The value of a header line from byte 2 up to the first blank, control
// byte or ';', and what follows it.
std::pair<std::string_view, std::string_view> valueAndTail(std::string_view line) {
    std::size_t end = 1;
    while (end < line.size() && static_cast<unsigned char>(line[end]) > 32 && line[end] != ';')
        ++end;
    return {line.substr(1, end - 1), line.substr(end)};
}

// The messages of a line of no known kind, and of a '(' line without ')'.
constexpr KissMsg kUnknownKind[] = {KissMsg::syntaxError};
constexpr KissMsg kScreenSizeOpen[] = {KissMsg::syntaxError, KissMsg::screenSizeOpen};

// The longest CNF read (real ones stay below 100 KB); a longer file is a file error.
constexpr std::size_t kMaxCnfBytes = std::size_t{4} << 20;

}  // namespace

StepResult CnfReader::read(std::string_view name) {
    std::uint8_t attributes = 0;
    if (files_.getAttributes(name, attributes, PathScope::Any) != IoResult::ok) {
        report_.line("");
        return StepResult::fatal(kissMsg(report_.texts(), KissMsg::noInputCnf));
    }
    // A read-only file has the bit cleared while it is read and set back
    // afterwards. It is set back on a failure to open as well, so that no
    // failure leaves the file's attributes changed.
    const bool readOnly = (attributes & FileAttr::readOnly) != 0;
    if (readOnly) {
        files_.setAttributes(name, static_cast<std::uint8_t>(attributes & ~FileAttr::readOnly),
                             PathScope::Any);
    }
    std::string bytes;
    const int opened = files_.readFile(name, bytes, PathScope::Any, kMaxCnfBytes);
    if (readOnly) files_.setAttributes(name, attributes, PathScope::Any);
    if (opened != IoResult::ok) {
        report_.line("");
        return StepResult::fatal(kissMsg(report_.texts(), KissMsg::fileError));
    }
    readBytes(bytes);
    return StepResult::success();
}

void CnfReader::readBytes(std::string_view bytes) {
    set_.screenSize = defaultScreenSize;
    set_.kcfName = "";
    set_.outerColor = "0";
    // Only the header lines the file has are written back.
    set_.headerLines = {false, false, false};
    CnfLineState state;
    // A UTF-8 CNF is read in the program's CP932 (cnf_encoding); the writer
    // turns it back.
    const std::string text = cnf_encoding::programText(bytes, set_.encoding);
    const std::vector<std::string> lines = dos_text::splitLines(text, kWholeLine);
    const std::size_t header = startsWithWriterHeader(lines) ? 3 : 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < header) {
            report_.mark('.', 1);
            ++state.lineNumber;
            continue;
        }
        readLine(lines[i], state);
    }
    // Lines after the last record stay at the end; without a record they
    // stand after the cel lines, where the records follow.
    if (state.setIndex < 0) {
        placePending(state, set_.linesAboveSet[0]);
    } else {
        placePending(state, set_.trailingLines, true);
    }
    linkSplitGroups();
    report_.line("");
}

std::int16_t CnfReader::nextSetIndex(std::int16_t setIndex) {
    return setIndex < PositionTable::sets ? static_cast<std::int16_t>(setIndex + 1) : setIndex;
}

// A line that begins with a blank and a position, read outside a set block,
// would be read as part of the record before it if it were written among
// the records; such a line goes in front of the records instead, where no
// set block is open.
void CnfReader::placePending(CnfLineState& state, std::vector<std::string>& where, bool setArea) {
    for (std::size_t i = 0; i < state.pending.size(); ++i) {
        std::vector<std::string>& to =
            setArea && state.pendingStray[i] ? set_.linesAboveSet[0] : where;
        to.push_back(std::move(state.pending[i]));
    }
    state.pending.clear();
    state.pendingStray.clear();
}

// Sorts the line by its first byte. Every line the model does not take is
// kept in `pending` (a line of blanks alone carries nothing and is not).
void CnfReader::readLine(std::string_view line, CnfLineState& state) {
    report_.mark('.', 1);
    ++state.lineNumber;
    if (line.empty()) return;
    auto keep = [&state, line](bool stray = false) {
        state.pending.emplace_back(line);
        state.pendingStray.push_back(stray);
    };
    // A record past the tenth is kept whole after the ten records, with the
    // kept lines before it: anywhere else it would be read as one of the ten.
    auto keepRecordLine = [this, &state, line] {
        placePending(state, set_.trailingLines, true);
        set_.trailingLines.emplace_back(line);
    };
    // Kept lines before a header line that comes before the cels stay
    // before the header.
    auto header = [this, &state] {
        state.inSetBlock = false;
        if (!state.celSeen) placePending(state, set_.headLines);
    };
    switch (line[0]) {
        case '=':
            state.inSetBlock = false;
            keep();
            break;
        case '(':
            header();
            // An unclosed '(' line gives the empty size (the writer's
            // default): it is the model's, like a closed one.
            parseScreenSize(line, state.lineNumber);
            break;
        case '%':
            header();
            parseKcfName(line);
            if (index_ != nullptr && index_->paletteLines.size() < set_.paletteFiles.size())
                index_->paletteLines.push_back(state.lineNumber);
            break;
        case '[':
            header();
            parseOuterColor(line);
            break;
        case '#':
            state.inSetBlock = false;
            if (parseCelLine(line, state.lineNumber)) {
                state.celSeen = true;
                placePending(state, set_.columns[0].last->linesAbove);
            } else {
                keep();
            }
            break;
        case '$':
            state.objectIndex = 0;
            state.setIndex = nextSetIndex(state.setIndex);
            if (state.setIndex < PositionTable::sets) {
                placePending(state, set_.linesAboveSet[static_cast<std::size_t>(state.setIndex)],
                             state.setIndex > 0);
            } else {
                keepRecordLine();
            }
            parseSetLine(line, 2, state);
            break;
        case ' ':
            if (isBlankLine(line)) break;
            if (state.inSetBlock && startsWithPosition(line)) {
                if (state.setIndex >= PositionTable::sets) keepRecordLine();
                parseSetLine(line, 1, state);
            } else {
                keep(!state.inSetBlock && startsWithPosition(line));
            }
            break;
        case ';':
            keep();
            break;
        default:
            state.inSetBlock = false;
            report_.line("");
            reportFindings(state.lineNumber, kUnknownKind);
            if (index_ != nullptr) index_->ignoredLines.push_back(state.lineNumber);
            if (!isBlankLine(line)) keep();
            break;
    }
}

// "(w,h)": the text up to the first ')', whatever follows it kept beside.
void CnfReader::parseScreenSize(std::string_view line, std::uint32_t lineNumber) {
    set_.headerLines.screenSize = true;
    const std::size_t close = line.find(')');
    if (close == std::string_view::npos) {
        reportFindings(lineNumber, kScreenSizeOpen);
        set_.screenSize = "";
        set_.screenSizeTail.clear();
        return;
    }
    set_.screenSize = line.substr(1, close - 1);
    set_.screenSizeTail = line.substr(close + 1);
}

// "%name": the palette file name is the bytes after '%' up to the first
// blank, control byte or ';'. Every '%' line with a name names the next
// palette file of the set (the cels' "*n" count them from 0); the first is
// the set's KCF. A '%' line without a name names none.
void CnfReader::parseKcfName(std::string_view line) {
    set_.headerLines.palette = true;
    const auto [name, tail] = valueAndTail(line);
    if (set_.paletteFiles.empty()) set_.kcfName = name;
    if (name.empty()) return;
    set_.paletteFiles.emplace_back(name);
    set_.paletteTails.emplace_back(tail);
}

// "[c": the colour up to the first blank, control byte or ';' (one number,
// or three for a colour of today's sets), what follows kept beside.
void CnfReader::parseOuterColor(std::string_view line) {
    set_.headerLines.outerColor = true;
    const auto [color, tail] = valueAndTail(line);
    set_.outerColor = color;
    set_.outerColorTail = tail;
}

void CnfReader::reportFindings(std::uint32_t lineNumber, std::span<const KissMsg> messages) {
    for (const KissMsg m : messages) {
        if (followsLineNumber(m)) {
            report_.line(std::to_string(lineNumber) + kissMsg(report_.texts(), m));
        } else {
            report_.line(kissMsg(report_.texts(), m));
        }
    }
}

}  // namespace quillon
