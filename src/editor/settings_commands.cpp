// The KISS settings menu: screen size, KCF file, outer colour, output CNF name and renumbering.
#include "editor/settings_commands.h"

#include <string>

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/typed_text.h"
#include "gfx/palette_bank.h"
#include "kiss/renumbering.h"
#include "kiss/set_file_names.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// True for a typed output CNF name that may be taken.
bool acceptableOutputName(const SetModel& set, std::string_view name) {
    return DosFiles::isLocalName(name) && dos_name::isValidFileName(name) &&
           !set_files::outputTakesSetFile(set, name);
}

}  // namespace

// The '(' line holds the size between its brackets, then what followed them.
void editScreenSize(Editor& ed, int) {
    const EditRecord record(ed, EditKind::screenSize, SetPart::header);
    std::string text = ed.set.screenSize.str();
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::screenSizePrompt), nullptr, 31, 24, 7, text,
                    roomInLine(2 + ed.set.screenSizeTail.size()))) {
        if (text != ed.set.screenSize) ed.set.headerLines.screenSize = true;
        ed.set.screenSize = text;
    }
    if (ed.ended()) return;
    ed.screen.status.showScreenSize();
    ed.dropWaitingKey();
    ed.clearMessage();
}

// The name is stored in capitals even when it cannot be loaded; the palette
// then stays as it was. After a good load the graphics screen shows group 0,
// and colorSet becomes 0 with its status field, so that the screen and the
// status panel tell the same group (the digit keys and INS apply colorSet).
// RET on the name as it stands changes nothing (its case included).
void editKcfFile(Editor& ed, int) {
    const EditRecord record(ed, EditKind::kcfFile, SetPart::header);
    const std::string offered = ed.set.kcfName.str();
    std::string text = offered;
    const std::size_t tail = ed.set.paletteTails.empty() ? 0 : ed.set.paletteTails[0].size();
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::newFileNamePrompt), &ed.state.nameHistory, 40,
                    18, 12, text, roomInLine(1 + tail)) &&
        text != offered) {
        if (upperCased(text) != ed.set.kcfName) ed.set.headerLines.palette = true;
        ed.set.kcfName = upperCased(text);
        if (ed.palette.load(ed.set.kcfName) != 0) {
            ed.show(edMsg(ed.console.texts(), EdMsg::kcfNotFound), PromptKind::AnyKey);
            if (ed.ended()) return;
        } else {
            ed.state.colorSet = 0;
            ed.palette.apply(ed.state.colorSet, ed.state.brightnessDivisor);
            ed.screen.status.showColorSet();
        }
    }
    if (ed.ended()) return;
    ed.screen.status.showKcfName();
    ed.dropWaitingKey();
    ed.clearMessage();
}

// The '[' line: the colour, up to 255 for a 256-colour palette, then what followed it.
void editOuterColor(Editor& ed, int) {
    const EditRecord record(ed, EditKind::outerColor, SetPart::header);
    std::string text = ed.set.outerColor.str();
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::outerColorPrompt), nullptr, 33, 24, 2, text,
                    roomInLine(1 + ed.set.outerColorTail.size()))) {
        if (text != ed.set.outerColor) ed.set.headerLines.outerColor = true;
        ed.set.outerColor = text;
    }
    if (ed.ended()) return;
    ed.screen.status.showOuterColor();
    ed.dropWaitingKey();
    ed.clearMessage();
}

// Save and quit write to this name from now on. A typed name is a DOS name
// of the set's folder that takes no file of the set (a cel's or a palette's,
// as the output or as its backup); another is refused and the name stays.
// RET on the name as it stands (one from the command line may hold a
// directory, or small letters) keeps it without a word.
void editOutputCnfName(Editor& ed, int) {
    const std::string offered = ed.set.cnfOutputName.str();
    std::string text = offered;
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::newFileNamePrompt), &ed.state.nameHistory, 15,
                    16, 12, text) &&
        text != offered) {
        const std::string name = upperCased(text);
        if (name == ed.set.cnfOutputName || acceptableOutputName(ed.set, name)) {
            ed.set.cnfOutputName = name;
        } else {
            ed.show(edMsg(ed.console.texts(), EdMsg::outputNameRefused), PromptKind::AnyKey);
        }
    }
    if (ed.ended()) return;
    ed.screen.status.showCnfName();
    ed.clearMessage();
}

// The left column becomes the active one, out of block mode. When the right
// column was active, the status panel and celChanged follow the change of
// column as after any other change of the active column. FKiSS references
// follow their objects; those naming an object no cel has are counted on the
// message line.
void renumberCommand(Editor& ed, int) {
    const EditRecord record(ed, EditKind::renumber,
                            SetPart::allCels | SetPart::positions | SetPart::keptLines);
    if (!ed.set.columns[1].empty()) {
        ed.show(edMsg(ed.console.texts(), EdMsg::moveAllLeftBeforeRenumber), PromptKind::AnyKey);
        return;
    }
    const Renumbering done = renumberObjects(ed.set);
    const bool columnChanged = ed.state.activeColumn != 0;
    ed.state.setActiveColumn(0);
    ed.state.blockOn[0] = false;
    ed.state.blockCount[0] = 0;
    ed.screen.separators.draw();
    ed.screen.list.drawColumn(0);
    if (columnChanged) {
        ed.screen.status.draw();
        ed.state.celChanged = true;
    }
    ed.tellCount(EdMsg::keptReferencesPrefix, done.referencesKept, EdMsg::keptReferencesSuffix);
}

}  // namespace quillon
