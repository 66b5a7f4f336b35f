// Cel display on the graphics screen, and the palette, brightness and text colour.
#include "editor/display_commands.h"

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/editor_state.h"
#include "gfx/cel_renderer.h"
#include "gfx/palette_bank.h"
#include "platform/console_port.h"
#include "platform/graphics_port.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// Cels wider than this cannot be moved in graphics memory; they are drawn again.
constexpr int kMovableWidth = 320;

}  // namespace

// The renderer's results are not looked at: a cel that cannot be read shows
// nothing, and the next RET still counts it as the cel on screen.
void showCursorCel(Editor& ed, int) {
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    EditorState& st = ed.state;
    ed.show(cel->name.str() + edMsg(EdMsg::showingSuffix), PromptKind::NoWait);
    if (st.celChanged) {
        st.shownCorner = st.displayCorner;
        ed.renderer.draw(cel->name, st.shownCorner);
        st.celChanged = false;
    } else if (ed.renderer.width > kMovableWidth) {
        ed.renderer.clear();
        st.shownCorner = DisplayCorner::next(st.shownCorner);
        ed.renderer.draw(cel->name, st.shownCorner);
    } else {
        st.shownCorner = DisplayCorner::next(st.shownCorner);
        ed.renderer.moveTo(st.shownCorner);
        ed.renderer.origin = ed.renderer.moveTarget;
    }
    ed.clearMessage();
}

void nextDisplayCorner(Editor& ed, int) {
    ed.state.displayCorner = DisplayCorner::next(ed.state.displayCorner);
    ed.screen.bar.draw(Menu::main);
}

// Only the display changes: the set's own palette groups stay.
void showPaletteGroup(Editor& ed, int k) {
    if (k < 0 || k > 9) return;
    ed.state.colorSet = k;
    ed.palette.apply(ed.state.colorSet, ed.state.brightnessDivisor);
    ed.screen.status.showColorSet();
}

void toggleBrightness(Editor& ed, int) {
    ed.state.brightnessDivisor = ed.state.brightnessDivisor == 1 ? 2 : 1;
    ed.palette.apply(ed.state.colorSet, ed.state.brightnessDivisor);
}

// The message line keeps its colour until it is written again.
void nextTextColor(Editor& ed, int) {
    ed.state.textColor = ed.state.textColor <= 0 ? 15 : ed.state.textColor - 1;
    ed.console.setTextColor(ed.state.textColor);
    ed.screen.drawEditing();
}

void resetScreen(Editor& ed, int) {
    ed.graphics.clear();
    ed.console.setWindow(1, 1, 80, 25);
    ed.screen.drawEditing();
    ed.state.celChanged = true;
}

}  // namespace quillon
