// The names of the cases of a parameterised test, made from their descriptions.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quillon::test {

// A test name from a case's description: letters and digits kept, the rest "_".
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (char c : std::string(info.param.what)) {
        name += (std::isalnum(static_cast<unsigned char>(c)) != 0) ? c : '_';
    }
    return name + "_" + std::to_string(info.index);
}

}  // namespace quillon::test
