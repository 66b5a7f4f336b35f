// The character set of a CNF: CP932 as the old sets have it, or UTF-8 as some of today's sets.
#include "kiss/cnf_encoding.h"

#include <algorithm>
#include <unordered_map>

#include "platform/charset/cp932.h"
#include "platform/charset/utf8.h"

namespace quillon::cnf_encoding {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Shown for a foreign character beyond the user-defined codes: 〓, the mark
// of a character that cannot be shown.
constexpr std::string_view kGeta = "\x81\xAC";

// The user-defined code of foreign character i: lead bytes 0xF0-0xF9, 188
// trail bytes each (0x40-0x7E, 0x80-0xFC).
std::string foreignCode(std::size_t i) {
    const std::size_t trail = i % 188;
    const char lead = static_cast<char>(0xF0 + i / 188);
    const char second = static_cast<char>(trail < 63 ? 0x40 + trail : 0x80 + trail - 63);
    return {lead, second};
}

// The place of a user-defined code among them; -1 for any other character.
int foreignIndex(unsigned char lead, unsigned char second) {
    if (lead < 0xF0 || lead > 0xF9 || !cp932::isTrailByte(second)) return -1;
    const int trail = second <= 0x7E ? second - 0x40 : second - 0x80 + 63;
    return (lead - 0xF0) * 188 + trail;
}

// The CP932 form of one UTF-8 character when it reads back as the same
// character and is no user-defined code; empty otherwise.
std::string ownForm(std::string_view character, cp932::Encoder& encoder, cp932::Decoder& decoder) {
    std::string form;
    if (!encoder.convert(character, form) || form.empty()) return {};
    if (foreignIndex(static_cast<unsigned char>(form[0]),
                     form.size() > 1 ? static_cast<unsigned char>(form[1]) : 0) >= 0) {
        return {};
    }
    std::string back;
    if (!decoder.convert(form, back) || back != character) return {};
    return form;
}

}  // namespace

bool readsAsUtf8(std::string_view bytes) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) return utf8::isValid(bytes);
    if (!utf8::isValid(bytes)) return false;
    bool multiByte = false;
    for (std::size_t i = 0; i < bytes.size();) {
        const utf8::Decoded d = utf8::decode(bytes.substr(i));
        if (d.length >= 3) return true;
        multiByte = multiByte || d.length == 2;
        i += d.length;
    }
    if (!multiByte) return false;
    cp932::Decoder decoder;
    std::string ignored;
    return !decoder.convert(bytes, ignored);
}

// ASCII passes as it stands; every other character is converted alone, so
// that one CP932 lacks takes a user-defined code of its own.
std::string programText(std::string_view fileBytes, CnfEncoding& encoding) {
    encoding = {};
    if (!readsAsUtf8(fileBytes)) return std::string(fileBytes);
    encoding.utf8 = true;
    if (fileBytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        encoding.byteOrderMark = true;
        fileBytes.remove_prefix(kByteOrderMark.size());
    }
    cp932::Encoder encoder;
    cp932::Decoder decoder;
    // A text repeats its characters: each is converted once.
    std::unordered_map<std::string_view, std::string> forms;
    std::string text;
    text.reserve(fileBytes.size());
    for (std::size_t i = 0; i < fileBytes.size();) {
        const std::size_t n = utf8::decode(fileBytes.substr(i)).length;
        const std::string_view character = fileBytes.substr(i, n);
        i += n;
        if (n == 1) {
            text += character;
            continue;
        }
        auto known = forms.find(character);
        if (known == forms.end()) {
            known = forms.emplace(character, ownForm(character, encoder, decoder)).first;
        }
        const std::string& form = known->second;
        if (!form.empty()) {
            text += form;
            continue;
        }
        auto& foreign = encoding.foreign;
        const auto found = std::find(foreign.begin(), foreign.end(), character);
        const auto index = static_cast<std::size_t>(found - foreign.begin());
        if (found == foreign.end() && foreign.size() >= kForeignCodes) {
            text += kGeta;
            continue;
        }
        if (found == foreign.end()) foreign.emplace_back(character);
        text += foreignCode(index);
    }
    return text;
}

// ASCII passes as it stands; a user-defined code gives its foreign
// character back, any other character its Unicode form.
std::string fileBytes(std::string_view text, const CnfEncoding& encoding) {
    if (!encoding.utf8) return std::string(text);
    cp932::Decoder decoder;
    std::unordered_map<std::string_view, std::string> forms;  // each character converted once
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    if (encoding.byteOrderMark) out += kByteOrderMark;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = cp932::charLength(text, i);
        const std::string_view character = text.substr(i, n);
        i += n;
        const auto first = static_cast<unsigned char>(character[0]);
        if (first < 0x80) {
            out += character;
            continue;
        }
        const int index =
            n == 2 ? foreignIndex(first, static_cast<unsigned char>(character[1])) : -1;
        if (index >= 0) {
            if (static_cast<std::size_t>(index) < encoding.foreign.size())
                out += encoding.foreign[static_cast<std::size_t>(index)];
            continue;
        }
        auto known = forms.find(character);
        if (known == forms.end()) {
            std::string form;
            if (!decoder.convert(character, form)) form.clear();
            known = forms.emplace(character, std::move(form)).first;
        }
        out += known->second;
    }
    return out;
}

}  // namespace quillon::cnf_encoding
