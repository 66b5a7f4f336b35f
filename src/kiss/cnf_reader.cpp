// Reads an existing CNF: opening with the read-only attribute, the line loop and the header lines.
#include "kiss/cnf_reader.h"

#include "kiss/cnf_syntax.h"
#include "kiss/kiss_messages.h"
#include "kiss/set_model.h"
#include "platform/dos_files.h"

namespace quillon {

namespace {

// The longest line the reader keeps; the rest of a longer line is dropped.
constexpr std::size_t kMaxLine = 255;

}  // namespace

StepResult CnfReader::read(std::string_view name) {
    std::uint8_t attributes = 0;
    if (files_.getAttributes(name, attributes, PathScope::Any) != IoResult::ok) {
        marks_.text("\n");
        return StepResult::fatal(kissMsg(KissMsg::noInputCnf));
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
    const int opened = files_.readFile(name, bytes, PathScope::Any);
    if (readOnly) files_.setAttributes(name, attributes, PathScope::Any);
    if (opened != IoResult::ok) {
        marks_.text("\n");
        return StepResult::fatal(kissMsg(KissMsg::fileError));
    }
    readBytes(bytes);
    return StepResult::success();
}

void CnfReader::readBytes(std::string_view bytes) {
    set_.screenSize = "640,400";
    set_.kcfName = "";
    set_.outerColor = "0";
    CnfLineState state;
    for (const std::string& line : dos_text::splitLines(bytes, kMaxLine)) readLine(line, state);
    linkSplitGroups();
    marks_.text("\n");
}

std::int16_t CnfReader::nextSetIndex(std::int16_t setIndex) {
    return setIndex < PositionTable::sets ? static_cast<std::int16_t>(setIndex + 1) : setIndex;
}

// Sorts the line by its first byte.
void CnfReader::readLine(std::string_view line, CnfLineState& state) {
    marks_.mark('.');
    ++state.lineNumber;
    if (line.empty()) return;
    switch (line[0]) {
        case '=':
            state.inSetBlock = false;
            break;
        case '(':
            state.inSetBlock = false;
            parseScreenSize(line, state.lineNumber);
            break;
        case '%':
            state.inSetBlock = false;
            parseKcfName(line);
            break;
        case '[':
            state.inSetBlock = false;
            parseOuterColor(line);
            break;
        case '#':
            state.inSetBlock = false;
            parseCelLine(line, state.lineNumber);
            break;
        case '$':
            state.objectIndex = 0;
            state.setIndex = nextSetIndex(state.setIndex);
            parseSetLine(line, 2, state);
            break;
        case ' ':
            if (state.inSetBlock) parseSetLine(line, 1, state);
            break;
        case ';':
            break;
        default:
            state.inSetBlock = false;
            marks_.text("\n");
            reportLine(state.lineNumber, kissMsg(KissMsg::syntaxError));
            break;
    }
}

// "(w,h)": the text up to the first ')'.
void CnfReader::parseScreenSize(std::string_view line, std::uint32_t lineNumber) {
    const std::size_t close = line.find(')');
    if (close == std::string_view::npos) {
        reportLine(lineNumber, kissMsg(KissMsg::syntaxError));
        marks_.text(kissMsg(KissMsg::screenSizeOpen));
        marks_.text("\n");
        set_.screenSize = "";
        return;
    }
    set_.screenSize = line.substr(1, close - 1);
}

// "%name": the palette file name is the bytes after '%' up to the first
// blank, control byte or ';'. Every '%' line with a name names the next
// palette file of the set (the cels' "*n" count them from 0); the first is
// the set's KCF. A '%' line without a name names none.
void CnfReader::parseKcfName(std::string_view line) {
    std::size_t end = 1;
    while (end < line.size() && static_cast<unsigned char>(line[end]) > 32 && line[end] != ';')
        ++end;
    const std::string_view name = line.substr(1, end - 1);
    if (set_.paletteFiles.empty()) set_.kcfName = name;
    if (!name.empty()) set_.paletteFiles.emplace_back(name);
}

// "[c": the byte after '[', and the next one when it is a digit.
void CnfReader::parseOuterColor(std::string_view line) {
    const std::size_t count = line.size() >= 3 && cnf_syntax::isDigit(line[2]) ? 2 : 1;
    set_.outerColor = line.substr(1, count);
}

void CnfReader::reportLine(std::uint32_t lineNumber, std::string_view message) {
    marks_.number(lineNumber);
    marks_.text(message);
    marks_.text("\n");
}

}  // namespace quillon
