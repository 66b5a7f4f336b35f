// The five marks of each column: remembering the cursor entry and jumping back to it.
#include "editor/mark_commands.h"

#include <string>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/editor_state.h"
#include "platform/console_port.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// The mark number of a byte "1"-"5", else 0.
int markOf(std::uint8_t b) {
    return b >= '1' && b <= '5' ? b - '0' : 0;
}

}  // namespace

// Exactly one byte is read: a special key gives its 0 here, and its code is
// left for the main loop.
void rememberByCtrlK(Editor& ed, int) {
    ed.show(edMsg(EdMsg::ctrlK), PromptKind::NoWait);
    const std::uint8_t b = ed.console.nextKey();
    if (ed.ended()) return;
    if (const int k = markOf(b)) rememberMark(ed, k);
    ed.clearMessage();
}

void jumpByCtrlQ(Editor& ed, int) {
    ed.show(edMsg(EdMsg::ctrlQ), PromptKind::NoWait);
    const std::uint8_t b = ed.console.nextKey();
    if (ed.ended()) return;
    if (const int k = markOf(b)) jumpToMark(ed, k);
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
