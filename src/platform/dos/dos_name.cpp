// DOS names in CP932: validity, case folding, pattern matching, and their forms on a POSIX disk.
#include "platform/dos/dos_name.h"

#include <array>
#include <vector>

#include "platform/charset/ascii.h"
#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"

namespace quillon::dos_name {

namespace {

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
    if (p.size() == 1 && n.size() == 1) return ascii::upper(p[0]) == ascii::upper(n[0]);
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

// A one-byte character DOS allows in a file name.
bool allowedSingle(unsigned char b) {
    constexpr std::string_view punctuation = "!#$%&'()-@^_`{}~";
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9')) return true;
    if (cp932::isHalfWidthKatakana(b)) return true;
    return punctuation.find(static_cast<char>(b)) != std::string_view::npos;
}

// True when every character of a base or extension is one DOS allows.
bool allowedPart(std::string_view part) {
    for (std::size_t i = 0; i < part.size();) {
        const std::size_t n = cp932::charLength(part, i);
        if (n == 1 && !allowedSingle(static_cast<unsigned char>(part[i]))) return false;
        i += n;
    }
    return true;
}

// True for a base that names a device, whatever the case of its letters.
bool isDeviceName(std::string_view base) {
    constexpr std::array<std::string_view, 5> devices = {"CON", "PRN", "AUX", "NUL", "CLOCK$"};
    const std::string b = folded(base);
    for (std::string_view d : devices) {
        if (b == d) return true;
    }
    return b.size() == 4 && (b.starts_with("COM") || b.starts_with("LPT")) && b[3] >= '1' &&
           b[3] <= '9';
}

// True when every byte is ASCII: UTF-8 and CP932 spell such a text alike.
bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

}  // namespace

// A "." that is not the one separator (a second one, or one inside a
// double-byte character's place) makes the name invalid: a trail byte is
// never ".", so the search for it can work on bytes.
bool hasControlByte(std::string_view name) {
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    }
    return false;
}

bool isValidFileName(std::string_view name) {
    const std::size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view ext =
        dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
    if (dot != std::string_view::npos && ext.empty()) return false;
    if (ext.find('.') != std::string_view::npos) return false;
    return allowedPart(base) && allowedPart(ext) && !isDeviceName(base);
}

std::string folded(std::string_view name) {
    std::string out(name);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t n = cp932::charLength(out, i);
        if (n == 1) out[i] = ascii::upper(out[i]);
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
    if (isAscii(onDisk) || !utf8::isValid(onDisk)) {
        name.assign(onDisk);
        return true;
    }
    return cp932::fromUtf8Exact(onDisk, name);
}

bool fromDisk(std::string_view onDisk, std::string& name, cp932::Encoder& encoder) {
    name.clear();
    if (isAscii(onDisk) || !utf8::isValid(onDisk)) {
        name.assign(onDisk);
        return true;
    }
    return encoder.convert(onDisk, name);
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
