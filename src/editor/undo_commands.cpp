// Undo and redo at the main level: the last step of the run's history taken back or made again.
#include "editor/undo_commands.h"

#include "editor/editor_context.h"
#include "editor/history_messages.h"
#include "gfx/palette_bank.h"
#include "kiss/cnf_writer.h"
#include "platform/dos/dos_files.h"
#include "state/edit_place.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// A step that renamed a cel file renames it back (undo) or again (redo) and
// gives the other CNFs it rewrote their bytes of that side, through the
// writer, which records each as a rename of the run (a run ending unsaved
// puts them back). When the disk refuses any of it (the name taken, a CNF
// that cannot be written), what was done is put back and the result is false.
bool renameOnDisk(Editor& ed, const EditStep& step, bool made) {
    if (step.fileBefore.empty() && step.fileAfter.empty()) return true;
    const std::string& from = made ? step.fileBefore : step.fileAfter;
    const std::string& to = made ? step.fileAfter : step.fileBefore;
    const std::size_t mark = ed.writer.renameMark();
    if (ed.files.rename(from, to, PathScope::Local) != IoResult::ok) return false;
    ed.writer.recordRename(from, to);
    for (const RewrittenCnf& cnf : step.otherCnfs) {
        if (!ed.writer.rewrite(cnf.name, cnf.text.side(made))) {
            ed.writer.undoRenames(mark);
            return false;
        }
    }
    return true;
}

// The palette file of the set as the step left it, loaded as the KCF command
// loads it; a file that cannot be loaded leaves the palette as it was.
void reloadPalette(Editor& ed) {
    if (ed.palette.load(ed.set.kcfName) != 0) return;
    ed.state.colorSet = 0;
    ed.palette.apply(ed.state.colorSet, ed.state.brightnessDivisor);
}

// Tells why a step is not taken, waiting for a key.
void refuse(Editor& ed, HistoryMsg why) {
    ed.show(historyMsg(ed.console.texts(), why), PromptKind::AnyKey);
    ed.clearMessage();
}

// Undo (made false) or redo (made true) of one step. When the columns no
// longer hold the order the step starts from, or the disk refuses the rename
// of a step, nothing changes and the message waits for a key.
void takeStep(Editor& ed, bool made) {
    EditHistory& edits = ed.state.edits;
    const EditStep* step = made ? edits.toRedo() : edits.toUndo();
    if (step == nullptr) {
        ed.tell(historyMsg(ed.console.texts(),
                           made ? HistoryMsg::nothingToRedo : HistoryMsg::nothingToUndo));
        return;
    }
    if (!step->change.fits(ed.set, made)) {
        refuse(ed, made ? HistoryMsg::stepNotRedone : HistoryMsg::stepNotUndone);
        return;
    }
    if (!renameOnDisk(ed, *step, made)) {
        refuse(ed, made ? HistoryMsg::renameNotRedone : HistoryMsg::renameNotUndone);
        return;
    }
    if (made) {
        step->change.redo(ed.set);
        edits.redone();
    } else {
        step->change.undo(ed.set);
        edits.undone();
    }
    putPlace(made ? step->after : step->before, ed.state, ed.set);
    ed.state.celChanged = true;
    if (step->change.changesKcfName()) reloadPalette(ed);
    ed.console.setWholeScreenWindow();
    ed.screen.drawEditing();
    ed.tell(
        editKindName(ed.console.texts(), step->kind) +
        historyMsg(ed.console.texts(), made ? HistoryMsg::redoneSuffix : HistoryMsg::undoneSuffix));
}

}  // namespace

void undoEdit(Editor& ed, int) {
    takeStep(ed, false);
}

void redoEdit(Editor& ed, int) {
    takeStep(ed, true);
}

}  // namespace quillon
