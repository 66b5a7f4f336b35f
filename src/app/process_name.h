// The name the process puts before its own messages on standard error.
#pragma once

namespace quillon {

inline constexpr const char* kProcessName = "quillon: ";

}  // namespace quillon
