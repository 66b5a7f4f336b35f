// The set view: a set's picture in place of the editing screen, its objects moved with the mouse
// and the arrow keys.
#pragma once

#include "platform/machine/picture_screen.h"

namespace quillon {

class DosFiles;
class Editor;
class ImageDecoder;
class SetModel;
class SetPicture;
struct CelEntry;
struct EditorState;

// CTRL+V at the main level: shows the set picture of the set the view shows
// (EditorState::viewSet) with the object of the cursor cel outlined, until
// CTRL+V or ESC; the editing screen then stands as it was. Digits choose the
// set; a press on a cel's visible pixel takes the list cursor to the topmost
// cel there and a drag moves its object; the arrow keys move the cursor
// cel's object by one pixel, with SHIFT by eight.
void showSetView(Editor& ed, int arg);

// The picture the set view shows: the set picture with the rectangle of the
// cursor cel's object outlined (nothing when the cel is not drawn in it).
Picture setViewPicture(const SetPicture& picture, const CelEntry* cursor);

// The set view's picture of the editor's set as it stands, for a set dump
// while the view is not shown.
class SetViewSource : public PictureSource {
  public:
    SetViewSource(const SetModel& set, const DosFiles& files, const EditorState& state,
                  ImageDecoder* images)
        : set_(set), files_(files), state_(state), images_(images) {}
    Picture currentPicture() const override;

  private:
    const SetModel& set_;
    const DosFiles& files_;
    const EditorState& state_;
    ImageDecoder* images_;
};

}  // namespace quillon
