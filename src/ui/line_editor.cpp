// Edits one line of text in a fixed field, Shift-JIS aware, with an optional input history.
#include "ui/line_editor.h"

#include <algorithm>
#include <cstdint>

#include "platform/catalog/catalog.h"
#include "platform/charset/cp932.h"
#include "platform/charset/text_limit.h"
#include "platform/machine/console_port.h"
#include "platform/machine/key_code.h"
#include "platform/machine/run_control.h"
#include "state/input_history.h"
#include "ui/key_mode.h"
#include "ui/typed_characters.h"

namespace quillon {

namespace {

// The row of the notice of a full text.
constexpr int kNoticeRow = 23;

// One call of the editor: the field, the text and the working state.
class EditSession {
  public:
    EditSession(ConsolePort& console, InputHistory* history, int x, int y, int width,
                std::size_t limit, std::string& text)
        : console_(console),
          history_(history),
          x_(x),
          y_(y),
          width_(static_cast<std::size_t>(std::clamp(width, 1, static_cast<int>(kMaxTextBytes)))),
          limit_(limit),
          text_(text) {}

    // Runs the edit until RETURN or ESC; false also when the run has ended.
    bool run();

    // The mode engine's key read: the console asks the front end again and
    // again until a key comes.
    KeyRead readKey() { return console_.readKey(true); }
    bool ended() const { return console_.run().ended(); }

    // The keys of the field.
    void backspace();
    void deleteCharacter();
    void clearText();
    void cursorToStart();
    void cursorToEnd();
    void cursorLeft();
    void cursorRight();
    void recall(bool up);
    void type(const Key& key);

  private:
    void redraw();
    void scrollToCursor();
    void showFullNotice();
    void clearFullNotice();
    void insert(std::string_view s);
    std::size_t len() const { return text_.size(); }
    std::size_t previousBoundary() const;
    std::size_t nextBoundary() const;

    ConsolePort& console_;
    InputHistory* history_;
    int x_, y_;
    std::size_t width_;  // cells of the field the text is shown in
    std::size_t limit_;  // bytes the text may reach by typing
    std::string& text_;
    std::size_t pos_ = 1;    // 1-based byte index; len + 1 is after the last byte
    std::size_t first_ = 0;  // 0-based byte index of the first character shown
    int histIndex_ = 1;      // next history entry to recall
    bool modified_ = false;
    bool noticeShown_ = false;
};

// clang-format off
// The keys of the field; every other key is typed (EditSession::type).
constexpr KeyBinding<EditSession> kFieldKeys[] = {
    {plain(ControlKey::backspace), [](EditSession& s, int) { s.backspace(); }},
    {special(KeyCode::del), [](EditSession& s, int) { s.deleteCharacter(); }},
    {ctrl('Y'), [](EditSession& s, int) { s.clearText(); }},
    {ctrl('Q'), [](EditSession& s, int) { s.cursorToStart(); }},
    {ctrl('T'), [](EditSession& s, int) { s.cursorToEnd(); }},
    {special(KeyCode::left), [](EditSession& s, int) { s.cursorLeft(); }},
    {special(KeyCode::right), [](EditSession& s, int) { s.cursorRight(); }},
    {special(KeyCode::up), [](EditSession& s, int) { s.recall(true); }},
    {special(KeyCode::down), [](EditSession& s, int) { s.recall(false); }},
};
// clang-format on

// RETURN takes the text, ESC leaves it.
constexpr Key kFieldExits[] = {plain(ControlKey::returnKey), plain(ControlKey::escape)};

// Every other key is typed into the field.
void typeKey(EditSession& s, const Key& key) {
    s.type(key);
}

constexpr KeyMode<EditSession> kFieldMode{
    .keys = kFieldKeys, .length = ModeLength::untilExit, .exits = kFieldExits, .other = typeKey};

// Sets up the field, then takes keys until RETURN or ESC; the text left is
// added to the history either way.
bool EditSession::run() {
    console_.setWindow(x_, y_, x_ + static_cast<int>(width_), y_);
    console_.setReverse(false);
    console_.showCursor(true);
    redraw();
    const KeyRead exit = runKeyMode(*this, kFieldMode);
    // The run has ended: the field stays as it stood during the wait.
    if (!exit) return false;
    clearFullNotice();
    if (!text_.empty() && history_ != nullptr) history_->push(text_);
    console_.showCursor(false);
    return exit->isByte(ControlKey::returnKey);
}

// Types one whole key that is not a key of the field. A double-byte
// character whose first byte the editor does not take for a lead byte
// (0xF0-0xFC) is ignored whole, as are special keys and control bytes.
void EditSession::type(const Key& key) {
    if (key.kind == Key::Kind::character) {
        if (isEditorLeadByte(key.code)) {
            const char pair[2] = {static_cast<char>(key.code), static_cast<char>(key.trail)};
            insert(std::string_view(pair, 2));
        }
        return;
    }
    if (key.kind != Key::Kind::byte) return;
    const std::uint8_t b = key.code;
    if (b < 32) {
        // other control bytes are ignored
    } else if (b <= 127 || (b >= 0xA0 && b <= 0xDF)) {
        insert(std::string(1, static_cast<char>(b)));
    } else if (isEditorLeadByte(b)) {
        // A lead byte read alone: its second byte is taken when it is
        // already there (0x80, which the keyboard does not pair); without
        // one the lead byte is dropped and the next key stays a key of its own.
        std::uint8_t trail = 0;
        if (!console_.takeWaitingTrailByte(trail)) return;
        const char pair[2] = {static_cast<char>(b), static_cast<char>(trail)};
        insert(std::string_view(pair, 2));
    }
    // 0xF0-0xFF are ignored
}

// BS: the character before the cursor goes.
void EditSession::backspace() {
    if (pos_ <= 1) return;
    const std::size_t p = previousBoundary();
    text_.erase(std::min(p - 1, len()), pos_ - p);
    pos_ = p;
    modified_ = true;
    redraw();
}

// DEL: the character under the cursor goes.
void EditSession::deleteCharacter() {
    if (pos_ <= len()) text_.erase(pos_ - 1, characterLength(text_, pos_ - 1));
    if (pos_ > len()) pos_ = len() + 1;
    modified_ = true;
    redraw();
}

// CTRL+Y: the whole text goes.
void EditSession::clearText() {
    text_.clear();
    pos_ = 1;
    modified_ = true;
    redraw();
}

// CTRL+Q: the cursor to the first byte.
void EditSession::cursorToStart() {
    pos_ = 1;
    redraw();
}

// CTRL+T: the cursor after the last byte.
void EditSession::cursorToEnd() {
    pos_ = len() + 1;
    redraw();
}

// LEFT: one character back.
void EditSession::cursorLeft() {
    pos_ = previousBoundary();
    redraw();
}

// RIGHT: one character on.
void EditSession::cursorRight() {
    pos_ = nextBoundary();
    redraw();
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

// Clears the field, writes the part of the text that the field shows and
// puts the cursor on its cell. A notice of a full text goes with the next key.
void EditSession::redraw() {
    clearFullNotice();
    scrollToCursor();
    console_.clearWindow();
    console_.write(cutToWholeCharacters(std::string_view(text_).substr(first_), width_));
    console_.moveCursor(static_cast<int>(pos_ - first_), 1);
}

// Moves the shown part of the text as little as needed: the cursor stays in
// the field (after the end of the text it may stand in the cell behind the
// field), the character under it shown whole. A text that fits the field is
// shown from its start, as it always was.
void EditSession::scrollToCursor() {
    const std::size_t cursor = std::min(pos_ - 1, len());
    if (cursor < first_) first_ = characterStart(text_, cursor);
    auto fits = [&] {
        if (cursor >= len()) return cursor - first_ <= width_;
        return cursor + characterLength(text_, cursor) - first_ <= width_;
    };
    while (!fits()) first_ += characterLength(text_, first_);
    // Room left behind the text (after BS at the end, say) shows the text before it.
    while (first_ > 0) {
        const std::size_t before = characterStart(text_, first_ - 1);
        if (len() - before > width_) break;
        first_ = before;
    }
}

// Row 23, between the comment and the message line, tells that the text has
// reached the most a CNF line holds; the field keeps its cursor.
void EditSession::showFullNotice() {
    console_.setWindow(1, kNoticeRow, 80, kNoticeRow);
    console_.clearWindow();
    console_.write(fullFieldNotice(console_.texts()));
    console_.setWindow(x_, y_, x_ + static_cast<int>(width_), y_);
    console_.moveCursor(static_cast<int>(pos_ - first_), 1);
    noticeShown_ = true;
}

// Takes the notice of a full text away again.
void EditSession::clearFullNotice() {
    if (!noticeShown_) return;
    noticeShown_ = false;
    console_.setWindow(1, kNoticeRow, 80, kNoticeRow);
    console_.clearWindow();
    console_.setWindow(x_, y_, x_ + static_cast<int>(width_), y_);
}

// Inserts one character (one byte or a pair) in front of the cursor; the
// field scrolls when the text grows past it. A character that would take the
// text beyond its limit is not inserted, and the notice says so.
void EditSession::insert(std::string_view s) {
    if (len() + s.size() > limit_) {
        showFullNotice();
        return;
    }
    text_.insert(std::min(pos_ - 1, len()), s);
    pos_ += s.size();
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

// Edits text in the field at column x of row y, width cells wide.
bool LineEditor::edit(InputHistory* history, int x, int y, int width, std::string& text,
                      std::size_t limit) {
    EditSession session(console_, history, x, y, width, limit, text);
    return session.run();
}

namespace {

constexpr std::string_view kFullFieldNotice[] = {
    "これ以上は入力できません（1行は255バイトまで）。",
};

}  // namespace

std::span<const std::string_view> fullFieldNoticeUtf8() {
    return kFullFieldNotice;
}

// The catalog converts it once, on first use.
const std::string& fullFieldNotice(const Catalog& texts) {
    return texts.table("editor notice", kFullFieldNotice)[0];
}

}  // namespace quillon
