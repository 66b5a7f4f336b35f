// The file guard's arming: the checks themselves are in file_guard_calls.c.
#include "support/file_guard.h"

extern "C" void quillon_guard_arm(const char* folder);
extern "C" void quillon_guard_disarm(void);

namespace quillon::fuzz {

FileGuard::FileGuard(const std::string& folder) {
    quillon_guard_arm(folder.c_str());
}

FileGuard::~FileGuard() {
    quillon_guard_disarm();
}

}  // namespace quillon::fuzz
