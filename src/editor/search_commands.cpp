// The keyword search: by object number, or by cel file name when the keyword holds a ".".
#include "editor/search_commands.h"

#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/typed_text.h"
#include "platform/dos/dos_name.h"
#include "state/editor_state.h"
#include "ui/screen.h"
#include "ui/screen_fields.h"

namespace quillon {

namespace {

// What a keyword asks for: an object number, or a file name when it has a
// "."; names compare as DOS compares them, without regard to the case of
// ASCII letters (a CNF may hold its cel names in small letters).
struct Match {
    bool byName = false;
    std::int32_t number = 0;
    std::string name;

    bool operator()(const CelEntry& e) const {
        return byName ? dos_name::sameIgnoringCase(e.name.str(), name) : e.objectNo == number;
    }
};

// Walks from the entry next to the cursor in the direction (-1 up, +1 down).
void search(Editor& ed, int direction) {
    EditorState& st = ed.state;
    const int c = st.activeColumn;
    CelEntry* cursor = st.cursorEntry[c];
    if (st.keyword.empty() || cursor == nullptr) return;

    Match match;
    if (st.keyword.str().find('.') == std::string::npos) {
        const std::optional<std::int32_t> n = parseDecimal(st.keyword);
        if (!n) {
            ed.show(edMsg(ed.console.texts(), EdMsg::badKeyword), PromptKind::AnyKey);
            return;
        }
        match.number = *n;
    } else {
        // The keyword itself is kept in capitals from now on.
        st.keyword = upperCased(st.keyword);
        match.byName = true;
        match.name = st.keyword.str();
    }

    std::int32_t count = st.blockCount[c];
    for (CelEntry* e = direction > 0 ? cursor->next : cursor->prev; e != nullptr;
         e = direction > 0 ? e->next : e->prev) {
        count += direction;
        if (match(*e)) {
            if (st.blockOn[c]) st.blockCount[c] = count;
            st.cursorEntry[c] = e;
            ed.redrawColumn();
            ed.screen.status.draw();
            st.celChanged = true;
            return;
        }
    }
    ed.redrawColumn();
}

}  // namespace

// After RET the keyword is confirmed on the message line, which is then
// cleared like after every input.
void enterKeyword(Editor& ed, int) {
    std::string text = ed.state.keyword.str();
    const TypingPlace at = typingPlace(Field::keyword);
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::keywordPrompt), &ed.state.nameHistory,
                    at.column, at.row, at.width, text)) {
        ed.state.keyword = text;
        ed.tell(edMsg(ed.console.texts(), EdMsg::keywordIsPrefix) + ed.state.keyword.str() +
                edMsg(ed.console.texts(), EdMsg::keywordIsSuffix));
    }
    ed.clearMessage();
}

void searchUp(Editor& ed, int) {
    search(ed, -1);
}
void searchDown(Editor& ed, int) {
    search(ed, +1);
}

}  // namespace quillon
