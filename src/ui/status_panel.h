// The status panel (rows 16-22): set-wide values and the values of the cel under the cursor.
#pragma once

#include <string_view>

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
    // Opens a field that grows to `wideX2` for a value wider than its old
    // place (`x2`); `grown` remembers it, so that a value that shrinks again
    // clears the wider place once.
    void openGrowingField(int x1, int y, int x2, int wideX2, std::string_view label,
                          std::string_view value, bool& grown);

    ConsolePort& console_;
    const SetModel& set_;
    const EditorState& state_;
    bool sizeGrown_ = false;
    bool colorGrown_ = false;
    bool markShown_ = false;  // the palette file choice stands behind the cel's name
};

}  // namespace quillon
