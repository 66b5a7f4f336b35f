// The cursor cel's palette file choice: K steps its "*n" through the set's '%' lines.
#include "editor/palette_file_command.h"

#include <string>

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "kiss/palette_choice.h"
#include "kiss/set_model.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

// The status panel shows the new "*n" beside the cel's name, the message
// line the file; the next RET draws the cel afresh in that file's colours.
void nextPaletteFile(Editor& ed, int) {
    const EditRecord record(ed, EditKind::paletteNumber, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    const std::optional<std::uint16_t> n = palette_choice::next(ed.set, *cel);
    if (!n) return;
    palette_choice::choose(*cel, *n);
    ed.state.celChanged = true;
    ed.screen.status.show(Field::celName);
    ed.tell(edMsg(ed.console.texts(), EdMsg::paletteFileIsPrefix) + "*" + std::to_string(*n) + " " +
            std::string(ed.set.paletteFileOf(*cel)) +
            edMsg(ed.console.texts(), EdMsg::paletteFileIsSuffix));
}

}  // namespace quillon
