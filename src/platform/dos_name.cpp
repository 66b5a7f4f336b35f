// DOS names in CP932: case folding, pattern matching, and their forms on a POSIX disk.
#include "platform/dos_name.h"

#include <vector>

#include "platform/cp932.h"

namespace quillon::dos_name {

namespace {

// Upper-cases an ASCII letter.
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The characters of a CP932 text, one or two bytes each.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp932::charLength(text, i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// One character of a name against one of a pattern, letters without case.
bool sameCharacter(std::string_view p, std::string_view n) {
    if (p.size() == 1 && n.size() == 1) return upper(p[0]) == upper(n[0]);
    return p == n;
}

// Wildcard match of one part (name or extension): "*" any run, "?" one
// character, and "?" or "*" left over when the name has ended match nothing.
bool matchesPart(std::string_view pattern, std::string_view name) {
    const auto pat = characters(pattern);
    const auto nam = characters(name);
    std::size_t p = 0;
    std::size_t n = 0;
    std::size_t star = std::string_view::npos;
    std::size_t mark = 0;
    while (n < nam.size()) {
        if (p < pat.size() && pat[p] != "*" && (pat[p] == "?" || sameCharacter(pat[p], nam[n]))) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == "*") {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pat.size() && (pat[p] == "*" || pat[p] == "?")) ++p;
    return p == pat.size();
}

// Splits at the last dot into name and extension (without the dot); a name
// without a dot has an empty extension.
void splitAtDot(std::string_view text, std::string_view& base, std::string_view& ext) {
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        base = text;
        ext = {};
    } else {
        base = text.substr(0, dot);
        ext = text.substr(dot + 1);
    }
}

}  // namespace

std::string folded(std::string_view name) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t n = cp932::charLength(out, i);
        if (n == 1) out[i] = upper(out[i]);
        i += n;
    }
    return out;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && folded(a) == folded(b);
}

bool matches(std::string_view pattern, std::string_view name) {
    std::string_view pb, pe, nb, ne;
    splitAtDot(pattern, pb, pe);
    splitAtDot(name, nb, ne);
    return matchesPart(pb, nb) && matchesPart(pe, ne);
}

bool fromDisk(std::string_view onDisk, std::string& name) {
    if (!cp932::isValidUtf8(onDisk)) {
        name.assign(onDisk);
        return true;
    }
    return cp932::fromUtf8Exact(onDisk, name);
}

std::string toDisk(std::string_view name) {
    // UTF-8 only when it reads back as the same name: a few CP932 characters
    // share one Unicode form.
    cp932::Decoder decoder;
    std::string utf8;
    std::string back;
    if (decoder.convert(name, utf8) && cp932::fromUtf8Exact(utf8, back) && back == name) {
        return utf8;
    }
    return std::string(name);
}

}  // namespace quillon::dos_name
