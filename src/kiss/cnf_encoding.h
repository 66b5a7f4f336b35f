// The character set of a CNF: CP932 as the old sets have it, or UTF-8 as some of today's sets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillon {

// How the bytes of the CNF that was read become the program's CP932 text
// and back. A CP932 CNF is taken byte for byte both ways.
struct CnfEncoding {
    bool utf8 = false;
    // The UTF-8 file began with a byte order mark (written back in front).
    bool byteOrderMark = false;
    // The characters of a UTF-8 CNF that have no CP932 form of their own
    // (none at all, as ♡, or one that reads back as another character, as
    // the wave dash 〜 whose CP932 form reads back as ～), in order of their
    // first appearance: the i-th stands in the program's text as the i-th
    // user-defined CP932 code (0xF040 on), so that it goes back unchanged.
    std::vector<std::string> foreign;
};

namespace cnf_encoding {

// The most characters `foreign` holds: the codes 0xF040-0xF9FC.
inline constexpr std::size_t kForeignCodes = 1880;

// True for the bytes of a CNF to read as UTF-8: valid UTF-8 (a byte order
// mark at the front makes it so by itself) with multi-byte characters, and
// not CP932 text. A three- or four-byte character (Japanese, ♥) says UTF-8;
// a file whose only multi-byte characters are two-byte ones (é) is UTF-8
// only when it is no valid CP932 text, since CP932 half-width katakana
// pairs (ﾃｨ) make the same bytes and an old set must read as it always did.
bool readsAsUtf8(std::string_view bytes);

// The program's CP932 text of a CNF's bytes; `encoding` learns what it
// needs to write the text back.
std::string programText(std::string_view fileBytes, CnfEncoding& encoding);

// The bytes to write for the program's text: for a UTF-8 CNF its UTF-8
// form, every foreign character as it was read; a character that has no
// Unicode form (a CP932 code no character is assigned to, as the byte 0x80
// typed on its own) is left out, so the file stays UTF-8.
std::string fileBytes(std::string_view text, const CnfEncoding& encoding);

}  // namespace cnf_encoding
}  // namespace quillon
