// Conversion between the program's CP932 bytes and UTF-8, through iconv's "CP932" converter.
#include "platform/charset/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

#include "platform/charset/utf8.h"

namespace quillon::cp932 {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Opens a converter; (iconv_t)-1 when the C library has none.
void* openConverter(const char* to, const char* from) {
    return static_cast<void*>(iconv_open(to, from));
}

bool isOpen(void* cd) {
    return cd != reinterpret_cast<void*>(static_cast<std::intptr_t>(-1));
}

// Runs iconv over `in`, appending to `out`; `skip` says how many input bytes
// to pass over at a position iconv cannot convert and what to put instead.
// Returns false when anything was skipped.
template <typename Skip>
bool runIconv(void* cd, std::string_view in, std::string& out, Skip skip) {
    bool exact = true;
    auto* conv = static_cast<iconv_t>(cd);
    iconv(conv, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buffer[1024];
    while (srcLeft > 0) {
        char* dst = buffer;
        std::size_t dstLeft = sizeof buffer;
        const std::size_t r = iconv(conv, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: an unconvertible or incomplete sequence here.
        exact = false;
        const std::size_t n = skip(std::string_view(src, srcLeft), out);
        src += n;
        srcLeft -= n;
    }
    return exact;
}

}  // namespace

Encoder::Encoder() : cd_(openConverter("CP932", "UTF-8")) {}

Encoder::~Encoder() {
    if (isOpen(cd_)) iconv_close(static_cast<iconv_t>(cd_));
}

bool Encoder::convert(std::string_view utf8, std::string& out) {
    if (!isOpen(cd_)) {
        // Without a converter only ASCII can pass.
        bool exact = true;
        for (const char c : utf8) {
            if (static_cast<unsigned char>(c) < 0x80) {
                out.push_back(c);
            } else {
                exact = false;
            }
        }
        return exact;
    }
    return runIconv(cd_, utf8, out, [](std::string_view rest, std::string&) {
        // A character without a CP932 form is passed over whole, any other byte alone.
        const utf8::Decoded d = utf8::decode(rest);
        return d.valid() ? d.length : std::size_t{1};
    });
}

Decoder::Decoder() : cd_(openConverter("UTF-8", "CP932")) {}

Decoder::~Decoder() {
    if (isOpen(cd_)) iconv_close(static_cast<iconv_t>(cd_));
}

bool Decoder::convert(std::string_view cp932, std::string& out) {
    if (!isOpen(cd_)) {
        bool exact = true;
        for (std::size_t i = 0; i < cp932.size();) {
            const auto b = static_cast<unsigned char>(cp932[i]);
            if (b < 0x80) {
                out.push_back(cp932[i]);
            } else {
                out.append(kReplacement);
                exact = false;
            }
            i += charLength(cp932, i);
        }
        return exact;
    }
    return runIconv(cd_, cp932, out, [](std::string_view rest, std::string& o) {
        o.append(kReplacement);
        return charLength(rest, 0);
    });
}

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    Encoder().convert(utf8, out);
    return out;
}

bool fromUtf8Exact(std::string_view utf8, std::string& out) {
    out.clear();
    return Encoder().convert(utf8, out);
}

std::string toUtf8(std::string_view cp932) {
    std::string out;
    Decoder().convert(cp932, out);
    return out;
}

std::vector<std::string> convertTable(std::span<const std::string_view> utf8) {
    Encoder encoder;
    std::vector<std::string> table;
    table.reserve(utf8.size());
    for (const std::string_view text : utf8) {
        std::string converted;
        encoder.convert(text, converted);
        table.push_back(std::move(converted));
    }
    return table;
}

}  // namespace quillon::cp932
