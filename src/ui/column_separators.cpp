// The "=" bars on rows 1 and 15 over and under the active list column.
#include "ui/column_separators.h"

#include "platform/machine/console_port.h"
#include "state/editor_state.h"

namespace quillon {

// Redraws rows 1 and 15: 30 "=" over the active column, the other column's span cleared.
void ColumnSeparators::draw() {
    static constexpr std::string_view bar = "==============================";
    static_assert(bar.size() == 30);
    for (int row : {1, 15}) {
        const int active = state_.activeColumn * 40 + 7;
        console_.setWindow(active, row, active + 30, row);
        console_.setReverse(false);
        console_.write(bar);
        const int other = state_.otherColumn * 40 + 7;
        console_.setWindow(other, row, other + 30, row);
        console_.clearWindow();
    }
}

}  // namespace quillon
