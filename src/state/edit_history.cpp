// The run's history of edits.
#include "state/edit_history.h"

#include <utility>

namespace quillon {

void EditHistory::add(EditStep step) {
    // With 5 steps held and 2 undone, made_ is 3: the vector shrinks to 3, and the new step brings
    // both to 4.
    steps_.resize(made_);
    steps_.push_back(std::move(step));
    made_ = steps_.size();
}

const EditStep* EditHistory::toUndo() const {
    return made_ == 0 ? nullptr : &steps_[made_ - 1];
}

const EditStep* EditHistory::toRedo() const {
    return made_ == steps_.size() ? nullptr : &steps_[made_];
}

}  // namespace quillon
