// The "=" bars on rows 1 and 15 over and under the active list column.
#pragma once

namespace quillon {

class ConsolePort;
struct EditorState;

class ColumnSeparators {
  public:
    ColumnSeparators(ConsolePort& console, const EditorState& state)
        : console_(console), state_(state) {}
    void draw();

  private:
    ConsolePort& console_;
    const EditorState& state_;
};

}  // namespace quillon
