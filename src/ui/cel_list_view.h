// The two cel columns, 13 rows each, drawn around their cursor rows with marks and the block.
#pragma once

namespace quillon {

class ConsolePort;
struct EditorState;

class CelListView {
  public:
    CelListView(ConsolePort& console, EditorState& state) : console_(console), state_(state) {}

    // Redraws column c (0 left, 1 right) completely; changes no state.
    void drawColumn(int c);
    // Redraws the other column, then the active one (the order of a full redraw).
    void drawBoth();

    // Rows of a list window.
    static constexpr int rows = 13;

  private:
    ConsolePort& console_;
    EditorState& state_;
};

}  // namespace quillon
