// The box of a set's object, from the headers of its cels.
#include "gfx/object_box.h"

#include <algorithm>

#include "gfx/cel_file.h"
#include "kiss/set_model.h"

namespace quillon {

CelBox objectBoxOf(const DosFiles& files, const SetModel& set, const CelEntry& cel) {
    CelBox box;
    if (cel.objectNo >= noObject) return box;
    for (const CelColumn& column : set.columns) {
        for (const CelEntry* e = column.first; e != nullptr; e = e->next) {
            int w = 0, h = 0;
            if (e->objectNo == cel.objectNo && !e->isDeleted() &&
                readCelExtent(files, e->name, w, h)) {
                box.width = std::max(box.width, w);
                box.height = std::max(box.height, h);
            }
        }
    }
    return box;
}

}  // namespace quillon
