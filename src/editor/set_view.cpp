// The set view: a set's picture in place of the editing screen, its objects moved with the mouse
// and the arrow keys.
#include "editor/set_view.h"

#include <string>

#include "editor/cursor_commands.h"
#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/position_commands.h"
#include "gfx/set_picture.h"
#include "kiss/set_model.h"
#include "platform/charset/cp932.h"
#include "state/editor_state.h"
#include "ui/key_mode.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// The view's context: the editor, the picture shown and the drag under way.
struct SetView {
    Editor& ed;
    SetPicture picture;
    const CelEntry* dragged = nullptr;  // the cel pressed, while the button is down
    int pressX = 0, pressY = 0;         // where it was pressed
    int lastX = 0, lastY = 0;           // where the drag stands

    KeyRead readKey() { return ed.readKey(); }
    bool ended() const { return ed.ended(); }
};

// The outline's pixels alternate black and white in runs of two, so that it
// shows on any picture.
void outline(Picture& p, const FieldRect& r) {
    const auto dot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
        const bool white = ((x + y) / 2) % 2 == 0;
        p.set(x, y, white ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255});
    };
    const int left = r.x - 1, top = r.y - 1, right = r.x + r.width, bottom = r.y + r.height;
    for (int x = left; x <= right; ++x) {
        dot(x, top);
        dot(x, bottom);
    }
    for (int y = top; y <= bottom; ++y) {
        dot(left, y);
        dot(right, y);
    }
}

// "#N is fixed." as the message line shows it (CP932).
std::string fixedMessage(const Catalog& texts, int object) {
    return "#" + std::to_string(object) + edMsg(texts, EdMsg::objectIsFixed);
}

// Shows the picture as it stands, the caption naming the set and the cursor's object.
void present(SetView& v) {
    const Catalog& texts = v.ed.console.texts();
    std::string caption = edMsg(texts, EdMsg::setViewSet) + std::to_string(v.picture.setNumber());
    if (const CelEntry* cel = v.ed.cursorCel()) {
        caption += "  #" + std::to_string(cel->objectNo) + " " + cel->name.str();
        if (v.ed.set.objectIsFixed(cel->objectNo))
            caption += "  " + fixedMessage(texts, cel->objectNo);
    }
    v.ed.pictures.show(setViewPicture(v.picture, v.ed.cursorCel()), cp932::toUtf8(caption));
}

// Reads the set shown afresh and shows it.
void rebuild(SetView& v) {
    v.picture.build(v.ed.set, v.ed.files, v.ed.state.viewSet, v.ed.images);
    present(v);
}

// Moves the list cursor of the left column to the entry, as a search does.
void moveCursorTo(Editor& ed, const CelEntry* target) {
    if (ed.state.activeColumn != 0) activateLeftColumn(ed, 0);
    EditorState& st = ed.state;
    int from = 0, to = 0, i = 0;
    for (CelEntry* e = ed.set.columns[0].first; e != nullptr; e = e->next, ++i) {
        if (e == st.cursorEntry[0]) from = i;
        if (e == target) to = i;
    }
    for (CelEntry* e = ed.set.columns[0].first; e != nullptr; e = e->next) {
        if (e != target) continue;
        if (st.blockOn[0]) st.blockCount[0] += to - from;
        st.cursorEntry[0] = e;
        st.celChanged = true;
        ed.redrawColumn();
        ed.screen.status.draw();
        return;
    }
}

// Moves the object by (dx, dy) from its position in the set shown: one
// change of the set, as the position edit makes it; a fixed object says so.
void moveObjectBy(SetView& v, int object, int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    Editor& ed = v.ed;
    const int s = ed.state.viewSet;
    int x = 0, y = 0;
    objectPositionOf(ed.set, object, s, x, y);
    {
        const EditRecord record(ed, EditKind::drag, SetPart::positions);
        storePosition(ed, object, s, std::to_string(x + dx) + "," + std::to_string(y + dy));
    }
    if (ed.set.objectIsFixed(object)) {
        ed.tell(fixedMessage(ed.console.texts(), object));
    } else {
        ed.clearMessage();
    }
    rebuild(v);
}

// A digit: the set shown.
void chooseSet(SetView& v, int s) {
    v.ed.state.viewSet = s;
    v.dragged = nullptr;
    rebuild(v);
}

// An arrow key: the cursor cel's object moves by `step` pixels that way.
template <int dx, int dy>
void nudge(SetView& v, int step) {
    const CelEntry* cel = v.ed.cursorCel();
    if (cel == nullptr || v.dragged != nullptr) return;
    moveObjectBy(v, cel->objectNo, dx * step, dy * step);
}

// A mouse action: a press picks the topmost cel there, a move drags its
// object, the release puts the object down where it was dropped.
void mouse(SetView& v, const Key& key) {
    const int x = key.x, y = key.y;
    switch (key.pointer()) {
        case PointerAction::press:
            v.dragged = v.picture.celAt(x, y);
            if (v.dragged == nullptr) return;
            v.pressX = v.lastX = x;
            v.pressY = v.lastY = y;
            moveCursorTo(v.ed, v.dragged);
            present(v);
            return;
        case PointerAction::move:
            if (v.dragged == nullptr) return;
            v.picture.moveObject(v.dragged->objectNo, x - v.lastX, y - v.lastY);
            v.lastX = x;
            v.lastY = y;
            present(v);
            return;
        case PointerAction::release: {
            if (v.dragged == nullptr) return;
            const int object = v.dragged->objectNo;
            v.dragged = nullptr;
            v.picture.moveObject(object, x - v.lastX, y - v.lastY);
            moveObjectBy(v, object, x - v.pressX, y - v.pressY);
            present(v);
            return;
        }
        case PointerAction::none:
            return;
    }
}

// clang-format off
constexpr KeyBinding<SetView> kSetViewKeys[] = {
    {plain('0'), chooseSet, 0}, {plain('1'), chooseSet, 1}, {plain('2'), chooseSet, 2},
    {plain('3'), chooseSet, 3}, {plain('4'), chooseSet, 4}, {plain('5'), chooseSet, 5},
    {plain('6'), chooseSet, 6}, {plain('7'), chooseSet, 7}, {plain('8'), chooseSet, 8},
    {plain('9'), chooseSet, 9},
    {special(KeyCode::left), nudge<-1, 0>, 1}, {special(KeyCode::right), nudge<1, 0>, 1},
    {special(KeyCode::up), nudge<0, -1>, 1}, {special(KeyCode::down), nudge<0, 1>, 1},
    {special(KeyCode::shiftLeft), nudge<-1, 0>, 8}, {special(KeyCode::shiftRight), nudge<1, 0>, 8},
    {special(KeyCode::shiftUp), nudge<0, -1>, 8}, {special(KeyCode::shiftDown), nudge<0, 1>, 8},
};
// clang-format on
constexpr Key kSetViewExits[] = {ctrl('V'), Key::byte(ControlKey::escape)};

}  // namespace

Picture setViewPicture(const SetPicture& picture, const CelEntry* cursor) {
    Picture p = picture.picture();
    if (cursor == nullptr) return p;
    for (const SetPictureCel& c : picture.cels()) {
        if (c.cel == cursor) {
            outline(p, picture.objectRect(cursor->objectNo));
            break;
        }
    }
    return p;
}

Picture SetViewSource::currentPicture() const {
    SetPicture picture;
    picture.build(set_, files_, state_.viewSet, images_);
    return setViewPicture(picture, state_.cursorCel());
}

// The editing screen is not drawn while the view stands: what the commands
// draw there (the cursor's row, a message) is seen when the view is left.
void showSetView(Editor& ed, int) {
    SetView view{ed, {}};
    static constexpr KeyMode<SetView> mode{
        .keys = kSetViewKeys,
        .length = ModeLength::untilExit,
        .enter =
            [](SetView& v) {
                v.ed.console.keyboard().setPointerWanted(true);
                rebuild(v);
            },
        .leave =
            [](SetView& v) {
                v.ed.console.keyboard().setPointerWanted(false);
                v.ed.pictures.hide();
            },
        .exits = kSetViewExits,
        .other = mouse,
    };
    runKeyMode(view, mode);
}

}  // namespace quillon
