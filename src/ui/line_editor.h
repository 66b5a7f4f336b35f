// Edits one line of text in a fixed field, Shift-JIS aware, with an optional input history.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/charset/text_limit.h"

namespace quillon {

class Catalog;
class ConsolePort;
class InputHistory;

class LineEditor {
  public:
    explicit LineEditor(ConsolePort& console) : console_(console) {}

    // Edits text (CP932) in the field at screen column x of row y, `width`
    // cells wide. The text is held whole, however long, and the field scrolls
    // over it; typing stops at `limit` bytes (a longer starting text is kept
    // whole, only shortened by the keys). True for RETURN, false for ESC (and
    // when the run ends).
    bool edit(InputHistory* history, int x, int y, int width, std::string& text,
              std::size_t limit = kMaxTextBytes);

  private:
    ConsolePort& console_;
};

// The notice on row 23 while typing meets the limit of the text (UTF-8 as
// written in the source, a table of one).
std::span<const std::string_view> fullFieldNoticeUtf8();
// The notice in the run's language (CP932), converted once a run.
const std::string& fullFieldNotice(const Catalog& texts);

}  // namespace quillon
