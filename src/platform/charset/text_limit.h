// The program's texts: CP932 byte strings of at most 255 bytes.
#pragma once

#include <cstddef>

namespace quillon {

// The longest text the program holds, in bytes: a message, an input line, an
// entry of an input history, a line read from a DOS text file.
inline constexpr std::size_t kMaxTextBytes = 255;

}  // namespace quillon
