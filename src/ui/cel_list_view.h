// The two cel columns, 13 rows each, drawn around their cursor rows with marks and the block.
#pragma once

#include <cstdint>

namespace quillon {

class ConsolePort;
struct CelEntry;
class StatusPanel;
struct EditorState;

class CelListView {
  public:
    CelListView(ConsolePort& console, EditorState& state, StatusPanel& status)
        : console_(console), state_(state), status_(status) {}

    // Redraws column c (0 left, 1 right) completely; changes no state.
    void drawColumn(int c);
    // Makes markSlot[activeColumn][k] (k 1-7) the cursor entry and redraws.
    void jumpToSlot(int k);
    // Redraws the other column, then the active one (the order of a full redraw).
    void drawBoth();

    // Rows of a list window.
    static constexpr int rows = 13;

  private:
    bool findFromCursor(int c, const CelEntry* target, std::int32_t& count) const;

    ConsolePort& console_;
    EditorState& state_;
    StatusPanel& status_;
};

}  // namespace quillon
