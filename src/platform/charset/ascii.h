// ASCII letters in CP932 and UTF-8 text: the one upper-casing of names, keywords and key names.
#pragma once

namespace quillon::ascii {

// The capital of an ASCII small letter; any other byte as it is. Callers that
// walk CP932 text call it on single-byte characters only, so that a trail byte
// that looks like a letter stays.
inline char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace quillon::ascii
