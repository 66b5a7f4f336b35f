// The five marks of each column: remembering the cursor entry and jumping back to it.
#include "editor/mark_commands.h"

#include <string>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "platform/machine/console_port.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// The mark number of the key "1"-"5", else 0.
int markOf(const Key& key) {
    for (int k = 1; k <= 5; ++k) {
        if (key.isByte(static_cast<std::uint8_t>('0' + k))) return k;
    }
    return 0;
}

}  // namespace

// One whole key is read: a special key or a double-byte character is
// consumed all of it, and names no mark.
void rememberByCtrlK(Editor& ed, int) {
    ed.show(edMsg(EdMsg::ctrlK), PromptKind::NoWait);
    const KeyRead key = ed.readKey();
    if (!key) return;
    if (const int k = markOf(*key)) rememberMark(ed, k);
    ed.clearMessage();
}

void jumpByCtrlQ(Editor& ed, int) {
    ed.show(edMsg(EdMsg::ctrlQ), PromptKind::NoWait);
    const KeyRead key = ed.readKey();
    if (!key) return;
    if (const int k = markOf(*key)) jumpToMark(ed, k);
    ed.clearMessage();
}

// In an empty column the mark becomes none.
void rememberMark(Editor& ed, int k) {
    if (k < 1 || k > 5) return;
    EditorState& st = ed.state;
    st.markSlot[st.activeColumn][k] = st.cursorEntry[st.activeColumn];
    ed.show(edMsg(EdMsg::memoryPrefix) + std::to_string(k) + " ", PromptKind::NoWait);
}

// The list view refuses a mark that is none or not in the active column.
void jumpToMark(Editor& ed, int k) {
    if (k < 1 || k > 5) return;
    ed.screen.list.jumpToSlot(k);
}

}  // namespace quillon
