// Test data written as readable UTF-8 and used as the program's CP932 bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/charset/cp932.h"

namespace quillon::test {

// CP932 from readable UTF-8 (test data).
inline std::string sj(std::string_view utf8) {
    return cp932::fromUtf8(utf8);
}

}  // namespace quillon::test
