// What every editor command works on: the services of the run and the small steps they share.
#pragma once

#include <string>
#include <string_view>

#include "editor/editor_messages.h"
#include "editor/editor_services.h"
#include "platform/charset/text_limit.h"
#include "platform/machine/console_port.h"
#include "platform/machine/key_code.h"
#include "ui/prompt_line.h"

namespace quillon {

struct CelEntry;
class InputHistory;

// The editor's working context for one run of runEditor: the services of the
// run (ed.console, ed.set, ...) and the steps commands share. Commands take it
// by reference; it holds no state of its own beyond the quit request and what
// a close of the window needs to know. While it lives, it is the console's
// close rule.
class Editor : public EditorServices, public CloseRule {
  public:
    explicit Editor(EditorServices& services);
    ~Editor() override;
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // Set by the quit command once the user confirmed; the loop then returns.
    bool quitConfirmed = false;
    // Set by the main level while the quit questions a close of the window
    // raised are up: a second close then ends the run.
    bool closing = false;

    // A close ends the run at once while the quit questions it raised are up,
    // and when the set holds no change since the start or the last save.
    bool closeEndsRun() const override;

    // True once the run has ended underneath the editor: the mode engine's
    // question after each command, which then leaves every mode at once. A
    // command needs no check of its own: once the run has ended its reads
    // give no key and no answer at once, its typing is not taken, and the
    // console no longer shows what it draws, so that the last screen is the
    // one that stood while the program waited. (The graphics screen is drawn
    // only on a key or a typed value taken, never after a read that gave none.)
    bool ended() const;
    // One whole key, as every mode of the editor reads it; none once the run
    // has ended.
    KeyRead readKey();
    // If a key is waiting, reads the whole key and drops it.
    void dropWaitingKey();

    // Tells a message on the message line, waiting for nothing.
    void tell(std::string_view message);
    // Shows a message on the message line and reads the key that answers it;
    // none once the run has ended.
    Answer show(std::string_view message, PromptKind kind);
    void clearMessage();
    // Tells prefix, the count and suffix when the count is not 0.
    void tellCount(EdMsg prefix, std::size_t count, EdMsg suffix);

    // The common text input: tells the prompt, edits text in the
    // field at (x, y) of the given width, typing up to `limit` bytes; true
    // when RET ended the input (false when the run ended in it).
    bool editText(std::string_view prompt, InputHistory* history, int x, int y, int width,
                  std::string& text, std::size_t limit = kMaxTextBytes);

    // The cursor cel of the active column, or none when the column is empty.
    CelEntry* cursorCel() const;
    // Redraws the active column.
    void redrawColumn();
};

}  // namespace quillon
