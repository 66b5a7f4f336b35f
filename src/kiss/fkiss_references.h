// The object and cel references of one FKiSS line, with the bytes each one takes in the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::fkiss {

// An object reference "#n": the digits after the '#' and their value
// (held at 4294967295; no object has such a number).
struct ObjectRef {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::uint32_t number = 0;
};

// A double-quoted text of the code, such as the "hat.cel" of unmap("hat.cel"):
// the bytes between the quotes. It refers to a cel when it is the cel's file
// name as DOS compares names (see namesFile).
struct NameRef {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// What a line holds of FKiSS: whether it has a code part at all, and the
// references found there, in line order.
struct LineRefs {
    bool code = false;
    std::vector<ObjectRef> objects;
    std::vector<NameRef> names;
};

// The references of a kept line. Its code part begins after the first ";@"
// that stands outside a quoted text (a ';' before it that is not followed by
// '@' starts a plain comment: the line has no code) and ends where a further
// ';' not followed by '@' starts the line's comment. References are found in
// the code part only, and no '#' inside a quoted text ("..." or '...') is
// one. The bytes the grammar looks at (; @ # " ' and digits) are never the
// second byte of a CP932 character, so the line is read byte by byte.
LineRefs findReferences(std::string_view line);

// True when the quoted text names the file, ASCII letters compared without case.
bool namesFile(std::string_view line, const NameRef& ref, std::string_view file);

// One change of a line: `length` bytes at `offset` become `text`.
struct Replacement {
    std::size_t offset = 0;
    std::size_t length = 0;
    std::string text;
};

// The line with the replacements made (they do not overlap; any order);
// every other byte stays as it stood.
std::string replaced(std::string_view line, std::vector<Replacement> changes);

}  // namespace quillon::fkiss
