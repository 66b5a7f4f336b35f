// The run mode and the scan options that the command line gives.
#pragma once

namespace quillon {

enum class RunMode { Default, Edit, New, Help };

struct StartOptions {
    bool ignoreHidden = false;        // "@": hidden cel files are left out of the scan
    bool splitUnderscoreCels = true;  // "_" makes it false: *_.CEL are not split cels
};

}  // namespace quillon
