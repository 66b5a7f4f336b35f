// One thing the CNF check found: the line it is about, how grave it is, and what it says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "check/check_texts.h"

namespace quillon {

// An error keeps a viewer from showing the set as made; a warning is a risk.
enum class Severity { error, warning };

struct Finding {
    std::uint32_t line = 0;  // 1 and up; 0 for the file as a whole
    Severity severity = Severity::warning;
    CheckMsg message = CheckMsg::lineIgnored;
    std::string text;  // the message with its words, in the check's language (UTF-8)
};

// The findings of one CNF, in the order they are found.
using Findings = std::vector<Finding>;

}  // namespace quillon
