// Ten previous inputs of one kind, newest first.
#include "state/input_history.h"

#include <algorithm>

#include "platform/charset/text_limit.h"

namespace quillon {

// Shifts every entry one place toward the old end and puts s in front.
void InputHistory::push(std::string_view s) {
    std::move_backward(entries_.begin(), entries_.end() - 1, entries_.end());
    entries_[0].assign(s.substr(0, kMaxTextBytes));
}

}  // namespace quillon
