// Edits one line of text in a fixed field, Shift-JIS aware, with an optional input history.
#pragma once

#include <string>

namespace quillon {

class ConsolePort;
class InputHistory;

class LineEditor {
  public:
    explicit LineEditor(ConsolePort& console) : console_(console) {}

    // Edits text (CP932) in the field at screen column x of row y holding
    // maxLen bytes. True for RETURN, false for ESC (and when the run ends).
    bool edit(InputHistory* history, int x, int y, int maxLen, std::string& text);

  private:
    ConsolePort& console_;
};

}  // namespace quillon
