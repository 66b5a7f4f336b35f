// The editor's text screen: the drawing of the whole editing screen.
#include "ui/screen.h"

namespace quillon {

// The other column before the active one, so the active one is drawn last.
void Screen::drawEditing() {
    status.draw();
    bar.drawMain();
    separators.draw();
    list.drawBoth();
}

}  // namespace quillon
