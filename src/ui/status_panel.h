// The status panel (rows 16-22): set-wide values and the values of the cel under the cursor.
#pragma once

#include <array>

#include "ui/screen_fields.h"

namespace quillon {

class ConsolePort;
class SetModel;
struct EditorState;

// Draws the fields of the panel as the table of the screen's fields places them.
class StatusPanel {
  public:
    StatusPanel(ConsolePort& console, const SetModel& set, const EditorState& state)
        : console_(console), set_(set), state_(state) {}

    // Every field in order.
    void draw();
    // One field; a field the panel does not show (one typed only on the
    // message line) draws nothing.
    void show(Field f);

  private:
    // One field alone.
    void drawField(Field f);

    ConsolePort& console_;
    const SetModel& set_;
    const EditorState& state_;
    // Each field that ran on past its place last time, so that a value that
    // shrinks again clears the wider place once.
    std::array<bool, static_cast<std::size_t>(Field::count)> grown_{};
};

}  // namespace quillon
