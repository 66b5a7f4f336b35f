// The status panel (rows 16-22): set-wide values and the values of the cel under the cursor.
#pragma once

namespace quillon {

class ConsolePort;
class SetModel;
struct EditorState;

class StatusPanel {
  public:
    StatusPanel(ConsolePort& console, const SetModel& set, const EditorState& state)
        : console_(console), set_(set), state_(state) {}

    // Every field in order.
    void draw();
    void showCnfName();
    void showScreenSize();
    void showOuterColor();
    void showCelName();
    void showKcfName();
    void showColorSet();
    void showSetCombination();
    void showSetMemory();
    void showComment();

  private:
    ConsolePort& console_;
    const SetModel& set_;
    const EditorState& state_;
};

}  // namespace quillon
