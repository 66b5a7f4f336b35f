// The names of the cases of a parameterised test, made from their descriptions or their files, and
// the cases printed as their descriptions.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>

namespace quillon::test {

// A test name from a text: letters and digits kept, the rest "_".
inline std::string testName(std::string text) {
    for (char& c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    }
    return text;
}

// A test name from a case's description and its place in the list.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    return testName(std::string(info.param.what)) + "_" + std::to_string(info.index);
}

// A test name for a case that is a file: its place in the list and its name without extension.
inline std::string fileCaseName(const ::testing::TestParamInfo<std::filesystem::path>& info) {
    return testName(std::to_string(info.index) + "_" + info.param.stem().string());
}

// A case with a description prints as it. The test's own namespace names it
// (`using test::PrintTo;` beside the case type), where the test framework looks.
template <typename Case>
requires requires(const Case& c) {
    *static_cast<std::ostream*>(nullptr) << c.what;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

}  // namespace quillon::test
