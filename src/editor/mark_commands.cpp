// The five marks of each column: remembering the cursor entry and jumping back to it.
#include "editor/mark_commands.h"

#include <string>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/slot_jump.h"
#include "state/editor_state.h"
#include "ui/key_mode.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// clang-format off
// The key after CTRL+K: the byte "1"-"5" names the mark to remember.
constexpr KeyBinding<Editor> kRememberKeys[] = {
    {plain('1'), rememberMark, 1}, {plain('2'), rememberMark, 2}, {plain('3'), rememberMark, 3},
    {plain('4'), rememberMark, 4}, {plain('5'), rememberMark, 5},
};

// The key after CTRL+Q: the byte "1"-"5" names the mark to jump to.
constexpr KeyBinding<Editor> kJumpKeys[] = {
    {plain('1'), jumpToMark, 1}, {plain('2'), jumpToMark, 2}, {plain('3'), jumpToMark, 3},
    {plain('4'), jumpToMark, 4}, {plain('5'), jumpToMark, 5},
};
// clang-format on

// Leaving either prefix: the message line is cleared, also after "Memory<k> ".
void clearPrompt(Editor& ed) {
    ed.clearMessage();
}

constexpr KeyMode<Editor> kRememberMode{
    .keys = kRememberKeys,
    .enter = [](Editor& ed) { ed.tell(edMsg(ed.console.texts(), EdMsg::ctrlK)); },
    .leave = clearPrompt};
constexpr KeyMode<Editor> kJumpMode{
    .keys = kJumpKeys,
    .enter = [](Editor& ed) { ed.tell(edMsg(ed.console.texts(), EdMsg::ctrlQ)); },
    .leave = clearPrompt};

}  // namespace

// One whole key is read: a special key or a double-byte character is
// consumed all of it, and names no mark.
void rememberByCtrlK(Editor& ed, int) {
    runKeyMode(ed, kRememberMode);
}

void jumpByCtrlQ(Editor& ed, int) {
    runKeyMode(ed, kJumpMode);
}

// In an empty column the mark becomes none.
void rememberMark(Editor& ed, int k) {
    if (k < 1 || k > 5) return;
    EditorState& st = ed.state;
    st.markSlot[st.activeColumn][k] = st.cursorEntry[st.activeColumn];
    ed.tell(edMsg(ed.console.texts(), EdMsg::memoryPrefix) + std::to_string(k) + " ");
}

// The list view refuses a mark that is none or not in the active column.
void jumpToMark(Editor& ed, int k) {
    if (k < 1 || k > 5) return;
    jumpToSlot(ed.screen, ed.state, k);
}

}  // namespace quillon
