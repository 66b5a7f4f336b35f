// The '#' line: object number, fix value, cel name, set list and comment of one cel.
#include <algorithm>

#include "kiss/cnf_reader.h"
#include "kiss/cnf_syntax.h"
#include "kiss/kiss_messages.h"
#include "kiss/set_model.h"

namespace quillon {

namespace {

using cnf_syntax::isBlankOrTab;
using cnf_syntax::isDigit;

// The set flags of a set list between ':' and ';': the digit k stays at its
// place when it occurs anywhere in the list, else that place becomes a blank.
BoundedText<20> flagsOfSetList(std::string_view list) {
    BoundedText<20> flags{allSets};
    for (char k = '0'; k <= '9'; ++k) {
        if (list.find(k) == std::string_view::npos) {
            flags.setByte(static_cast<std::size_t>(k - '0') * 2, ' ');
        }
    }
    return flags;
}

// The palette file choice "*n" among the tokens between the name and the set
// list: true with n for the first token that is '*' and digits.
bool paletteMarker(std::string_view between, std::uint16_t& file) {
    std::size_t i = 0;
    while (i < between.size()) {
        while (i < between.size() && isBlankOrTab(between[i])) ++i;
        std::size_t end = i;
        while (end < between.size() && !isBlankOrTab(between[end])) ++end;
        const std::string_view token = between.substr(i, end - i);
        if (token.size() >= 2 && token[0] == '*' &&
            cnf_syntax::digitRun(token, 1) == token.size() - 1) {
            file = cnf_syntax::decimalValue(token.substr(1));
            return true;
        }
        i = end;
    }
    return false;
}

}  // namespace

void CnfReader::parseCelLine(std::string_view line, std::uint32_t lineNumber) {
    // Object number: the digits right after '#'.
    const std::size_t numberLength = cnf_syntax::digitRun(line, 1);
    if (numberLength == 0) {
        reportLine(lineNumber, kissMsg(KissMsg::syntaxError));
        marks_.text(kissMsg(KissMsg::badObjectNo));
        marks_.text("\n");
        reportLine(lineNumber, kissMsg(KissMsg::lineIgnored));
        return;
    }
    CelEntry* cel = set_.newCelEntry();
    cel->objectNo = cnf_syntax::decimalValue(line.substr(1, numberLength));
    std::string_view rest = line.substr(1 + numberLength);

    // Fix value: '.' and digits; otherwise the separator byte is dropped.
    if (!rest.empty() && rest[0] == '.') {
        const std::size_t fixLength = cnf_syntax::digitRun(rest, 1);
        if (fixLength > 0) {
            cel->fixValue = cnf_syntax::decimalValue(rest.substr(1, fixLength));
            rest.remove_prefix(1 + fixLength);
        } else {
            // A line that ends right after the '.' has nothing wrong to
            // report: the fix value is 0 without a message.
            if (rest.size() >= 2 && !isBlankOrTab(rest[1])) {
                reportLine(lineNumber, kissMsg(KissMsg::syntaxError));
                marks_.text(kissMsg(KissMsg::badFixValue));
                marks_.text("\n");
                marks_.text(kissMsg(KissMsg::fixValueZero));
                marks_.text("\n");
            }
            rest.remove_prefix(1);
        }
    } else if (!rest.empty()) {
        rest.remove_prefix(1);
    }

    while (!rest.empty() && isBlankOrTab(rest[0])) rest.remove_prefix(1);

    // Name: up to the first byte of value 32 or less.
    std::size_t nameEnd = 0;
    while (nameEnd < rest.size() && static_cast<unsigned char>(rest[nameEnd]) > 32) ++nameEnd;
    cel->name = rest.substr(0, nameEnd);
    rest.remove_prefix(nameEnd);

    // Set list and comment.
    const std::size_t colon = rest.find(':');
    const std::size_t semicolon = rest.find(';');
    cel->paletteMarked =
        paletteMarker(rest.substr(0, std::min(colon, semicolon)), cel->paletteFile);
    if (semicolon == std::string_view::npos) {
        if (colon != std::string_view::npos) cel->setFlags = rest.substr(colon + 1);
    } else {
        cel->comment = rest.substr(semicolon + 1);
        if (colon != std::string_view::npos && colon < semicolon) {
            cel->setFlags = flagsOfSetList(rest.substr(colon + 1, semicolon - colon - 1));
        }
    }
    set_.appendCel(0, cel);
}

}  // namespace quillon
