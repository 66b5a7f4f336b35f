// Edits one line of text in a fixed field, Shift-JIS aware, with an optional input history.
#include "ui/line_editor.h"

#include <algorithm>
#include <cstdint>

#include "platform/console_port.h"
#include "platform/key_code.h"
#include "platform/run_control.h"
#include "ui/input_history.h"
#include "ui/typed_characters.h"

namespace quillon {

namespace {

constexpr std::size_t maxText = 255;

// Input bytes with a meaning of their own.
namespace Byte {
constexpr std::uint8_t backspace = 8;
constexpr std::uint8_t ret = 13;
constexpr std::uint8_t ctrlQ = 17;
constexpr std::uint8_t ctrlT = 20;
constexpr std::uint8_t ctrlY = 25;
constexpr std::uint8_t esc = 27;
constexpr std::uint8_t special = 0xFF;  // pollInputByte's prefix of a special key
}  // namespace Byte

// One call of the editor: the field, the text and the working state.
class EditSession {
  public:
    EditSession(ConsolePort& console, InputHistory* history, int x, int y, int maxLen,
                std::string& text)
        : console_(console),
          history_(history),
          x_(x),
          y_(y),
          maxLen_(static_cast<std::size_t>(std::clamp(maxLen, 1, static_cast<int>(maxText)))),
          text_(text) {}

    // Runs the edit until RETURN or ESC; false also when the run has ended.
    bool run();

  private:
    bool readByte(std::uint8_t& b);
    bool takeWaiting(std::uint8_t& b);
    void act(std::uint8_t b, int& carried);
    void actSpecial(std::uint8_t code);
    void redraw();
    void cut();
    void insert(std::string_view s);
    void recall(bool up);
    std::size_t len() const { return text_.size(); }
    std::size_t previousBoundary() const;
    std::size_t nextBoundary() const;

    ConsolePort& console_;
    InputHistory* history_;
    int x_, y_;
    std::size_t maxLen_;
    std::string& text_;
    std::size_t pos_ = 1;  // 1-based byte index; len + 1 is after the last byte
    int histIndex_ = 1;    // next history entry to recall
    bool modified_ = false;
    bool done_ = false;
    bool accepted_ = false;
};

// Sets up the field, then acts on bytes until RETURN or ESC; the text left is
// added to the history either way.
bool EditSession::run() {
    console_.setWindow(x_, y_, x_ + static_cast<int>(maxLen_), y_);
    console_.setReverse(false);
    console_.showCursor(true);
    if (len() > maxLen_) cut();
    redraw();
    int carried = -1;  // a byte read ahead and not yet acted on
    while (!done_) {
        std::uint8_t b = 0;
        if (carried >= 0) {
            b = static_cast<std::uint8_t>(carried);
            carried = -1;
        } else if (!readByte(b)) {
            // The run has ended: the field stays as it stood during the wait.
            return false;
        }
        act(b, carried);
    }
    if (!text_.empty() && history_ != nullptr) history_->push(text_);
    console_.showCursor(false);
    return accepted_;
}

// Asks for a byte again and again until one comes; false when the run ends first.
bool EditSession::readByte(std::uint8_t& b) {
    while (!console_.run().ended()) {
        if (console_.pollInputByte(b)) return true;
    }
    return false;
}

// The byte that belongs to the one just read, taken only if it is already there.
bool EditSession::takeWaiting(std::uint8_t& b) {
    return !console_.run().ended() && console_.keyWaiting() && console_.pollInputByte(b);
}

// Acts on one input byte. A byte read in vain as the second half of a
// double-byte character is handed back through carried.
void EditSession::act(std::uint8_t b, int& carried) {
    if (b == Byte::ret) {
        accepted_ = true;
        done_ = true;
    } else if (b == Byte::esc) {
        done_ = true;
    } else if (b == Byte::backspace) {
        if (pos_ <= 1) return;
        const std::size_t p = previousBoundary();
        text_.erase(std::min(p - 1, len()), pos_ - p);
        pos_ = p;
        modified_ = true;
        redraw();
    } else if (b == Byte::ctrlY) {
        text_.clear();
        pos_ = 1;
        modified_ = true;
        redraw();
    } else if (b == Byte::ctrlQ) {
        pos_ = 1;
        redraw();
    } else if (b == Byte::ctrlT) {
        pos_ = len() + 1;
        redraw();
    } else if (b < 32) {
        // other control bytes are ignored
    } else if (b <= 127 || (b >= 0xA0 && b <= 0xDF)) {
        insert(std::string(1, static_cast<char>(b)));
    } else if (isEditorLeadByte(b)) {
        // The keyboard delivers both bytes of a double-byte character
        // together. When no second byte is there, or the next byte cannot be
        // one, the lead byte is dropped and that next byte is acted on alone.
        std::uint8_t trail = 0;
        if (!takeWaiting(trail)) return;
        if (!isTrailByte(trail)) {
            carried = trail;
            return;
        }
        const char pair[2] = {static_cast<char>(b), static_cast<char>(trail)};
        insert(std::string_view(pair, 2));
    } else if (b == Byte::special) {
        std::uint8_t code = 0;
        if (takeWaiting(code)) actSpecial(code);
    }
    // 0xF0-0xFE are ignored
}

// Acts on a special key's code.
void EditSession::actSpecial(std::uint8_t code) {
    switch (code) {
        case KeyCode::del:
            if (pos_ <= len()) text_.erase(pos_ - 1, characterLength(text_, pos_ - 1));
            if (pos_ > len()) pos_ = len() + 1;
            modified_ = true;
            redraw();
            break;
        case KeyCode::left:
            pos_ = previousBoundary();
            redraw();
            break;
        case KeyCode::right:
            pos_ = nextBoundary();
            redraw();
            break;
        case KeyCode::up:
            recall(true);
            break;
        case KeyCode::down:
            recall(false);
            break;
        default:
            break;
    }
}

// Cursor up loads entry histIndex when it is not empty and moves on to an
// older one; cursor down loads it even when empty and moves to a newer one.
// After an edit both start again at the newest entry.
void EditSession::recall(bool up) {
    if (history_ == nullptr) return;
    if (modified_) histIndex_ = 1;
    const std::string& entry = history_->entry(histIndex_);
    if (up) {
        if (entry.empty()) return;
        text_ = entry;
        histIndex_ = std::min(histIndex_ + 1, InputHistory::size);
    } else {
        text_ = entry;
        histIndex_ = std::max(histIndex_ - 1, 1);
    }
    pos_ = 1;
    modified_ = false;
    redraw();
}

// Clears the field, writes the text from its first cell and puts the cursor on
// cell pos (left where it is when pos lies outside the field).
void EditSession::redraw() {
    console_.clearWindow();
    console_.write(text_);
    console_.moveCursor(static_cast<int>(pos_), 1);
}

// Cuts the text to at most maxLen bytes of whole characters.
void EditSession::cut() {
    text_.resize(cutToWholeCharacters(text_, maxLen_).size());
}

// Inserts one character (one byte or a pair) in front of the cursor. At a
// full field the cursor ends on the start of the last character, so that the
// next character typed goes in front of it, never between its two bytes.
void EditSession::insert(std::string_view s) {
    text_.insert(std::min(pos_ - 1, len()), s);
    if (len() > maxText) text_.resize(cutToWholeCharacters(text_, maxText).size());
    pos_ += s.size();
    if (len() > maxLen_) cut();
    if (pos_ > maxLen_) pos_ = len() == 0 ? 1 : characterStart(text_, len() - 1) + 1;
    modified_ = true;
    redraw();
}

// Start of the character before the cursor, found from the start of the text.
std::size_t EditSession::previousBoundary() const {
    if (pos_ <= 1) return 1;
    return characterStart(text_, std::min(pos_, len() + 1) - 2) + 1;
}

// Start of the character after the cursor.
std::size_t EditSession::nextBoundary() const {
    if (pos_ > len()) return pos_;
    return pos_ + characterLength(text_, pos_ - 1);
}

}  // namespace

// Edits text in the field at column x of row y, maxLen bytes wide.
bool LineEditor::edit(InputHistory* history, int x, int y, int maxLen, std::string& text) {
    EditSession session(console_, history, x, y, maxLen, text);
    return session.run();
}

}  // namespace quillon
