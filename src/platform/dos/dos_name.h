// DOS names in CP932: validity, case folding, pattern matching, and their forms on a POSIX disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillon::cp932 {
class Encoder;
}

namespace quillon::dos_name {

// The longest file name, with its path, that the program keeps or opens:
// a longer one is cut to this many bytes.
inline constexpr std::size_t kMaxPathBytes = 79;

// The name with ASCII letters upper-cased; bytes of double-byte characters
// are left alone (their trail bytes may look like letters).
std::string folded(std::string_view name);

// True when the names are equal without regard to the case of ASCII letters.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// True for a name DOS accepts for a file: a base of 1-8 bytes and, after one
// ".", an extension of 1-3 bytes; only the characters DOS allows (letters,
// digits, ! # $ % & ' ( ) - @ ^ _ ` { } ~, half-width katakana and whole
// double-byte characters); and no device name (CON, PRN, AUX, NUL, CLOCK$,
// COM1-COM9, LPT1-LPT9), with or without an extension.
bool isValidFileName(std::string_view name);

// True for a name with a control byte (below 0x20, or 0x7F): written into a
// CNF line, a line end or TAB in it would break the line or add one.
bool hasControlByte(std::string_view name);

// True when the DOS pattern matches the name (see DosFiles::find).
bool matches(std::string_view pattern, std::string_view name);

// The CP932 name of an entry on disk: a valid UTF-8 name converted (false
// when it has no CP932 form), other bytes taken as raw CP932. An ASCII name
// is its own CP932 name and needs no converter.
bool fromDisk(std::string_view onDisk, std::string& name);
// The same through a converter held open by the caller (for the many names of
// one directory listing).
bool fromDisk(std::string_view onDisk, std::string& name, cp932::Encoder& encoder);

// The on-disk form of a new CP932 name: UTF-8 when it converts and reads
// back as the same name, else the raw bytes.
std::string toDisk(std::string_view name);

}  // namespace quillon::dos_name
