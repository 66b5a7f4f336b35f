// The '#' line: object number, fix value, cel name, set list and comment of one cel.
#include "kiss/cel_line_parser.h"

#include <string>

#include "kiss/cnf_syntax.h"

namespace quillon::cel_line {

namespace {

// Fix values of today's sets go up to 99999 and beyond 16 bits.
constexpr std::uint32_t kMaxFixValue = 0xFFFFFFFFu;

using cnf_syntax::isBlankOrTab;
using cnf_syntax::isDigit;

// The blank- or TAB-separated tokens of a text, in order.
std::vector<std::string_view> tokensOf(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlankOrTab(text[i])) ++i;
        std::size_t end = i;
        while (end < text.size() && !isBlankOrTab(text[end])) ++end;
        if (end > i) tokens.push_back(text.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// Appends a token to a text of tokens joined by one blank.
void appendToken(std::string& tokens, std::string_view token) {
    if (!tokens.empty()) tokens += ' ';
    tokens += token;
}

// The set list after ':': each token that is one digit k puts the cel in set
// k; any other token (a set number above 9, say) is kept as it stands.
void readSetList(std::string_view list, CelEntry& cel) {
    BoundedText<20> flags{std::string(20, ' ')};
    for (std::string_view token : tokensOf(list)) {
        if (token.size() == 1 && isDigit(token[0])) {
            flags.setByte(static_cast<std::size_t>(token[0] - '0') * 2, token[0]);
        } else {
            appendToken(cel.otherSetTokens, token);
        }
    }
    cel.setFlags = flags;
}

// The tokens between the name and the set list: the first "*n" (n digits)
// is the palette file choice, the others are kept as they stand.
void readTokensAfterName(std::string_view between, CelEntry& cel) {
    for (std::string_view token : tokensOf(between)) {
        if (!cel.paletteMarked && token.size() >= 2 && token[0] == '*' &&
            cnf_syntax::digitRun(token, 1) == token.size() - 1) {
            cel.paletteMarked = true;
            cel.paletteFile = cnf_syntax::decimalValue(token.substr(1));
        } else {
            appendToken(cel.otherTokens, token);
        }
    }
}

}  // namespace

Result parse(std::string_view line) {
    Result result;
    // Object number: the digits right after '#'.
    const std::size_t numberLength = cnf_syntax::digitRun(line, 1);
    if (numberLength == 0) {
        result.messages = {KissMsg::syntaxError, KissMsg::badObjectNo, KissMsg::lineIgnored};
        return result;
    }
    CelEntry& cel = result.cel.emplace();
    cel.objectNo = cnf_syntax::decimalValue(line.substr(1, numberLength));
    std::string_view rest = line.substr(1 + numberLength);

    // Fix value: '.' and digits; otherwise the separator byte is dropped.
    if (!rest.empty() && rest[0] == '.') {
        const std::size_t fixLength = cnf_syntax::digitRun(rest, 1);
        if (fixLength > 0) {
            cel.fixValue = cnf_syntax::decimalValue(rest.substr(1, fixLength), kMaxFixValue);
            rest.remove_prefix(1 + fixLength);
        } else {
            // A line that ends right after the '.' has nothing wrong to
            // report: the fix value is 0 without a message.
            if (rest.size() >= 2 && !isBlankOrTab(rest[1])) {
                result.messages = {KissMsg::syntaxError, KissMsg::badFixValue,
                                   KissMsg::fixValueZero};
            }
            rest.remove_prefix(1);
        }
    } else if (!rest.empty()) {
        rest.remove_prefix(1);
    }

    while (!rest.empty() && isBlankOrTab(rest[0])) rest.remove_prefix(1);

    // Name: up to the first byte of value 32 or less. A ':' where the name
    // would begin starts the set list of a cel without a name (as the
    // writer writes one), so that such a line reads back as written.
    std::size_t nameEnd = 0;
    if (rest.empty() || rest[0] != ':') {
        while (nameEnd < rest.size() && static_cast<unsigned char>(rest[nameEnd]) > 32) ++nameEnd;
    }
    result.nameOffset = line.size() - rest.size();
    result.nameLength = nameEnd;
    cel.name = rest.substr(0, nameEnd);
    rest.remove_prefix(nameEnd);

    // Tokens after the name, set list and comment: the set list runs from
    // the first ':' to the first ';' when the ':' comes first; the comment is
    // everything after the ';'.
    const std::size_t colon = rest.find(':');
    const std::size_t semicolon = rest.find(';');
    const bool setList = colon != std::string_view::npos && colon < semicolon;
    readTokensAfterName(rest.substr(0, setList ? colon : semicolon), cel);
    if (setList) {
        const std::size_t listEnd = semicolon == std::string_view::npos ? rest.size() : semicolon;
        readSetList(rest.substr(colon + 1, listEnd - colon - 1), cel);
    }
    if (semicolon != std::string_view::npos) cel.comment = rest.substr(semicolon + 1);
    return result;
}

}  // namespace quillon::cel_line
