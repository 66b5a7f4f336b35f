// Helpers for the start-up tests: screen rows as UTF-8, case names.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/screen_rows.h"

namespace quillon::testing {

// The screen rows as shown, from the shared test support.
using test::screenRows;

// Case names from the shared test support.
using test::caseName;

}  // namespace quillon::testing
