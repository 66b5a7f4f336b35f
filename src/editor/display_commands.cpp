// Cel display on the graphics screen, and the palette, brightness and text colour.
#include "editor/display_commands.h"

#include <string>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "gfx/cel_renderer.h"
#include "gfx/object_box.h"
#include "gfx/palette_bank.h"
#include "gfx/text_clash.h"
#include "kiss/set_model.h"
#include "platform/machine/console_port.h"
#include "platform/machine/graphics_port.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// The cel's colours in the palette group and brightness shown.
CelColours coloursOf(const Editor& ed, const CelEntry& cel) {
    return {ed.set.paletteFileOf(cel), ed.state.colorSet, ed.state.brightnessDivisor};
}

// " : W x H pixcel" after the message: the size of the cel on the screen.
void writeCelSize(Editor& ed) {
    ed.console.write(celSizeText(ed.renderer.size()));
}

// The message for an image cel that gave no picture; empty for none.
std::string imageFailureText(const Catalog& texts, const CelEntry& cel, ImageError e) {
    switch (e) {
        case ImageError::none:
            return {};
        case ImageError::tooLarge:
            return cel.name.str() + edMsg(texts, EdMsg::imageTooLargeSuffix);
        case ImageError::unknownForm:
        case ImageError::damaged:
            return cel.name.str() + edMsg(texts, EdMsg::imageDamagedSuffix);
        case ImageError::unavailable:
            break;
    }
    return cel.name.str() + edMsg(texts, EdMsg::imageUnavailableSuffix);
}

// Draws the cursor cel at the corner in its colours and its object's box,
// and writes its size; true when it could be drawn. An image cel that gives
// no picture says why on the message line, which then stays.
bool drawCel(Editor& ed, const CelEntry& cel, int corner, bool& keepMessage) {
    if (ed.renderer.draw(cel.name, corner, coloursOf(ed, cel),
                         objectBoxOf(ed.files, ed.set, cel)) != 0) {
        const std::string why = imageFailureText(ed.console.texts(), cel, ed.renderer.imageError());
        if (!why.empty()) {
            ed.tell(why);
            keepMessage = true;
        }
        return false;
    }
    writeCelSize(ed);
    return true;
}

}  // namespace

std::string celSizeText(CelSize size) {
    return " : " + std::to_string(size.width) + " x " + std::to_string(size.height) + " pixcel";
}

// A cel that cannot be drawn shows nothing and leaves celChanged set: the
// cel on screen is still the one drawn before, so the next RET tries this cel
// again instead of moving the other cel's picture.
void showCursorCel(Editor& ed, int) {
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    EditorState& st = ed.state;
    ed.tell(cel->name.str() + edMsg(ed.console.texts(), EdMsg::showingSuffix));
    bool keepMessage = false;
    if (st.celChanged) {
        st.shownCorner = st.displayCorner;
        st.celChanged = !drawCel(ed, *cel, st.shownCorner, keepMessage);
    } else if (!ed.renderer.canMove()) {
        ed.renderer.clear();
        st.shownCorner = DisplayCorner::next(st.shownCorner);
        st.celChanged = !drawCel(ed, *cel, st.shownCorner, keepMessage);
    } else {
        st.shownCorner = DisplayCorner::next(st.shownCorner);
        if (ed.renderer.moveTo(st.shownCorner) == 0) writeCelSize(ed);
    }
    if (!keepMessage) ed.clearMessage();
}

void nextDisplayCorner(Editor& ed, int) {
    ed.state.displayCorner = DisplayCorner::next(ed.state.displayCorner);
    ed.screen.bar.drawMain();
}

// Only the display changes: the set's own palette groups stay.
void showPaletteGroup(Editor& ed, int k) {
    if (k < 0 || k > 9) return;
    ed.state.colorSet = k;
    ed.palette.apply(ed.state.colorSet, ed.state.brightnessDivisor);
    ed.screen.status.show(Field::colorSet);
}

// When the new brightness leaves text over graphics of nearly its colour,
// the message line points to DEL, the text colour.
void toggleBrightness(Editor& ed, int) {
    ed.state.brightnessDivisor = ed.state.brightnessDivisor == 1 ? 2 : 1;
    ed.palette.apply(ed.state.colorSet, ed.state.brightnessDivisor);
    if (textClashesWithGraphics(ed.console.screen(), ed.graphics)) {
        ed.tell(edMsg(ed.console.texts(), EdMsg::textClashHint));
    }
}

// The message line keeps its colour until it is written again.
void nextTextColor(Editor& ed, int) {
    ed.state.textColor = ed.state.textColor <= 0 ? TextColor::white : ed.state.textColor - 1;
    ed.console.setTextColor(ed.state.textColor);
    ed.screen.drawEditing();
}

void resetScreen(Editor& ed, int) {
    ed.graphics.clear();
    ed.console.setWholeScreenWindow();
    ed.screen.drawEditing();
    ed.state.celChanged = true;
}

}  // namespace quillon
