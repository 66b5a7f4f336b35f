// The editor's set-up: its state, the set's columns, the start palette and the first screen.
#include "editor/editor_setup.h"

#include <string>
#include <vector>

#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "gfx/cel_file.h"
#include "gfx/palette_bank.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "platform/machine/console_port.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// Column c keeps its first entry; its last is found by walking, and the
// cursor stands on the first entry (none in an empty column).
void takeColumn(Editor& ed, int c) {
    CelColumn& col = ed.set.columns[c];
    col.last = nullptr;
    for (CelEntry* e = col.first; e != nullptr; e = e->next) col.last = e;
    ed.state.cursorEntry[c] = col.first;
}

// The state takes the start values of a new one; only the text colour, which
// the program chose for the whole run, stays.
void resetState(EditorState& st) {
    const int textColor = st.textColor;
    st = EditorState{};
    st.textColor = textColor;
}

// True when some cel of the set (either column) is drawn in a palette
// file's colours; a set of only image and 32-bit cels needs none.
bool setNeedsPaletteFile(const Editor& ed) {
    for (const CelColumn& column : ed.set.columns) {
        for (const CelEntry* e = column.first; e != nullptr; e = e->next) {
            if (celNeedsPaletteFile(ed.files, e->name)) return true;
        }
    }
    return false;
}

// Finds a KCF file when the set names none, loads it and shows group 0; each
// failure waits for a key, and the palette then stays as it was. A file found
// for a CNF without a '%' line colours the screen only: the saved file gains
// no '%' line unless the user sets the name. A set that needs no palette file
// and has none starts without a stop: true then, and the first screen says
// so on its message line.
bool loadStartPalette(Editor& ed) {
    if (ed.set.kcfName.empty()) {
        // Only files count: a directory named like a KCF is none, and a name
        // with a control byte would break the '%' line it is written into.
        std::vector<DirEntry> found = ed.files.find("*.KCF", SearchMask::everyEntry);
        std::erase_if(found, [](const DirEntry& e) {
            return (e.attributes & FileAttr::directory) != 0 || dos_name::hasControlByte(e.name);
        });
        if (found.empty() && !setNeedsPaletteFile(ed)) return true;
        if (found.empty()) {
            ed.show(edMsg(ed.console.texts(), EdMsg::kcfNotFound), PromptKind::AnyKey);
        } else {
            ed.set.kcfName = found.front().name;
        }
    }
    if (ed.palette.load(ed.set.kcfName) != 0) {
        ed.show(ed.set.kcfName.str() + edMsg(ed.console.texts(), EdMsg::kcfInvalidSuffix),
                PromptKind::AnyKey);
        return false;
    }
    ed.palette.apply(0, ed.state.brightnessDivisor);
    return false;
}

// The whole screen on a cleared text screen; the left column is the active
// one, so it is drawn after the right.
void drawFirstScreen(Editor& ed) {
    ed.console.setWholeScreenWindow();
    ed.console.clearWindow();
    ed.screen.drawEditing();
}

// Adds a note to the start's message line when the line still fits the
// screen's 80 columns (one byte a column in CP932); a note that does not fit
// is left out whole, since the line would run on over its own start.
void addStartNote(std::string& line, const std::string& note) {
    constexpr std::size_t kMessageColumns = 80;
    const std::size_t width = line.empty() ? note.size() : line.size() + 1 + note.size();
    if (width > kMessageColumns && !line.empty()) return;
    if (!line.empty()) line += ' ';
    line += note;
}

// Tells once, on the message line, the start-up's notice (such as the folder
// of an archive opened again), that the set has no palette file (when it
// started without one) and how many lines of the file the editor keeps
// without showing them (comments, FKiSS lines): they are saved as they
// stood. The notes come in that order, as many as fit the line. The message
// waits for no key, and the window and the cursor are left where the first
// screen put them.
void tellStartNotes(Editor& ed, bool noPaletteFile) {
    std::string line(ed.startNotice);
    const Catalog& texts = ed.console.texts();
    if (noPaletteFile) addStartNote(line, edMsg(texts, EdMsg::kcfNotFound));
    const std::size_t kept = ed.set.keptLineCount();
    if (kept != 0) {
        addStartNote(line, edMsg(texts, EdMsg::keptLinesPrefix) + std::to_string(kept) +
                               edMsg(texts, EdMsg::keptLinesSuffix));
    }
    if (line.empty()) return;
    const TextScreen& screen = ed.console.screen();
    const int left = screen.windowLeft(), top = screen.windowTop();
    const int right = screen.windowRight(), bottom = screen.windowBottom();
    const int column = screen.cursorColumn(), row = screen.cursorRow();
    ed.tell(line);
    ed.console.setWindow(left, top, right, bottom);
    ed.console.moveCursor(column - left + 1, row - top + 1);
}

}  // namespace

void setUpEditor(Editor& ed) {
    ed.console.setLineWrap(false);
    resetState(ed.state);
    takeColumn(ed, 0);
    takeColumn(ed, 1);
    ed.set.saveAllowed = true;
    const bool noPaletteFile = loadStartPalette(ed);
    drawFirstScreen(ed);
    tellStartNotes(ed, noPaletteFile);
}

}  // namespace quillon
