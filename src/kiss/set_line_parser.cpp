// The '$' line and its continuation lines: a set's palette group and its position list.
#include "kiss/set_line_parser.h"

#include <algorithm>

#include "kiss/cnf_syntax.h"

namespace quillon::set_line {

namespace {

// Objects a cel can name (its number is 16 bits wide).
constexpr std::uint32_t kObjectLimit = 65536;

}  // namespace

// The list is the blank- or TAB-separated tokens up to the first ';' (a
// comment after it is no position). Each position token (a position, or one
// of its bytes that is none, kept as it stands) gives the next object's; the
// first token of other bytes ends the list of the line.
// Every object the list reaches is kept, however many: the set block goes on
// until a line of another kind.
Result parse(std::string_view line, int start, std::uint32_t firstObject) {
    Result result;
    std::size_t i = 0;
    if (start == 2) {
        const std::size_t groupLength = cnf_syntax::digitRun(line, 1);
        result.group = line.substr(std::min<std::size_t>(1, line.size()), groupLength);
        i = 1 + groupLength;
    }
    std::string_view list = line.substr(std::min(i, line.size()));
    list = list.substr(0, list.find(';'));

    std::uint32_t object = firstObject;
    while (!list.empty() && object < kObjectLimit) {
        const std::size_t from = list.find_first_not_of(" \t");
        if (from == std::string_view::npos) break;
        list.remove_prefix(from);
        const std::size_t length = std::min(list.find_first_of(" \t"), list.size());
        const std::string_view token = list.substr(0, length);
        if (!cnf_syntax::isPositionToken(token)) break;
        result.positions.push_back(token);
        ++object;
        list.remove_prefix(length);
    }
    return result;
}

}  // namespace quillon::set_line
