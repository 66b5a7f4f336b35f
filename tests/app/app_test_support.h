// Helpers for the start-up tests: screen rows as UTF-8, case names.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/front_ends/screen_dump.h"
#include "platform/machine/text_screen.h"

namespace quillon::testing {

// The 25 text rows of the screen as UTF-8, trailing blanks cut.
inline std::vector<std::string> screenRows(const TextScreen& screen) {
    const std::string dump = screenDumpText(screen);
    std::vector<std::string> rows;
    std::size_t pos = 0;
    for (int i = 0; i < TextScreen::rows; ++i) {
        const std::size_t end = dump.find('\n', pos);
        rows.push_back(dump.substr(pos, end - pos));
        pos = end + 1;
    }
    return rows;
}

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
