// The object and cel references of one FKiSS line, found in its code part only.
#include "kiss/fkiss_references.h"

#include <algorithm>

#include "kiss/cnf_syntax.h"
#include "platform/dos/dos_name.h"

namespace quillon::fkiss {

namespace {

// Where the quoted text opened by the quote at `open` ends: at its closing
// quote, or at the end of the line when it has none.
std::size_t quoteEnd(std::string_view line, std::size_t open) {
    const std::size_t close = line.find(line[open], open + 1);
    return close == std::string_view::npos ? line.size() : close;
}

// True for a quote byte of the code: " or '.
bool isQuote(char c) {
    return c == '"' || c == '\'';
}

// True when a ';' at `i` is followed by '@': FKiSS, not a comment.
bool fkissMark(std::string_view line, std::size_t i) {
    return i + 1 < line.size() && line[i + 1] == '@';
}

// The start of the code part (after its ";@"), or npos when the line has none.
std::size_t codeStart(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (isQuote(line[i])) {
            i = quoteEnd(line, i);
        } else if (line[i] == ';') {
            return fkissMark(line, i) ? i + 2 : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

}  // namespace

LineRefs findReferences(std::string_view line) {
    LineRefs refs;
    std::size_t i = codeStart(line);
    if (i == std::string_view::npos) return refs;
    refs.code = true;
    while (i < line.size()) {
        const char c = line[i];
        if (isQuote(c)) {
            const std::size_t end = quoteEnd(line, i);
            if (c == '"' && end < line.size()) refs.names.push_back({i + 1, end - i - 1});
            i = end + 1;
        } else if (c == ';') {
            if (!fkissMark(line, i)) break;
            i += 2;
        } else if (c == '#' && cnf_syntax::digitRun(line, i + 1) > 0) {
            const std::size_t length = cnf_syntax::digitRun(line, i + 1);
            const std::uint32_t number =
                cnf_syntax::decimalValue(line.substr(i + 1, length), 0xFFFFFFFFu);
            refs.objects.push_back({i + 1, length, number});
            i += 1 + length;
        } else {
            ++i;
        }
    }
    return refs;
}

bool namesFile(std::string_view line, const NameRef& ref, std::string_view file) {
    return dos_name::sameIgnoringCase(line.substr(ref.offset, ref.length), file);
}

std::string replaced(std::string_view line, std::vector<Replacement> changes) {
    std::sort(changes.begin(), changes.end(),
              [](const Replacement& a, const Replacement& b) { return a.offset < b.offset; });
    std::string out;
    out.reserve(line.size());
    std::size_t at = 0;
    for (const Replacement& r : changes) {
        out.append(line.substr(at, r.offset - at));
        out += r.text;
        at = r.offset + r.length;
    }
    out.append(line.substr(at));
    return out;
}

}  // namespace quillon::fkiss
