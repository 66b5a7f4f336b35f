// Helpers for the start-up tests: screen rows as UTF-8, case names.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/screen_rows.h"

namespace quillon::testing {

// The screen rows as shown, from the shared test support.
using test::screenRows;

// A test name from a case's description: letters and digits kept, the rest "_".
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (char c : std::string(info.param.what)) {
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    }
    return name + "_" + std::to_string(info.index);
}

}  // namespace quillon::testing
