// The one command that edits a field of the screen, over the table of the fields' own rules.
#include "editor/field_edit.h"

#include <optional>
#include <string>

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/typed_text.h"
#include "gfx/palette_bank.h"
#include "kiss/cel_rename.h"
#include "kiss/cnf_layout.h"
#include "kiss/set_file_names.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_name.h"
#include "state/editor_state.h"
#include "ui/screen.h"
#include "ui/screen_fields.h"

namespace quillon {

namespace {

// Which input history the typing of a field offers.
enum class Offered : std::uint8_t { none, names, comments };

// The bytes a typed value may take: what the value's CNF line leaves free.
using Limit = std::size_t (*)(const Editor& ed);

// A field's own rule for a typed value that differs from the one it showed.
// It may ask the user (and the run may end there); what it returns is told on
// the message line once the field stands again (nothing when empty).
using Keep = std::string (*)(Editor& ed, const std::string& typed);

// One field's edit: the history record (none for a value outside the set's
// parts), the prompt and the typing, the rule, and what follows it.
struct FieldEdit {
    Field field;
    std::optional<EditKind> kind;
    unsigned parts;
    EdMsg prompt;
    Offered history;
    Limit limit;  // none: the longest text of the line editor
    Keep keep;
    bool dropsWaitingKey;  // a key typed ahead is dropped once the field stands again
    bool redrawsColumn;    // the list shows the value too
};

// The '(' line holds the size between its brackets, then what followed them.
std::size_t screenSizeRoom(const Editor& ed) {
    return roomInLine(2 + ed.set.screenSizeTail.size());
}
std::string keepScreenSize(Editor& ed, const std::string& typed) {
    ed.set.headerLines.screenSize = true;
    ed.set.screenSize = typed;
    return {};
}

// The '[' line: the colour, up to 255 for a 256-colour palette, then what followed it.
std::size_t outerColorRoom(const Editor& ed) {
    return roomInLine(1 + ed.set.outerColorTail.size());
}
std::string keepOuterColor(Editor& ed, const std::string& typed) {
    ed.set.headerLines.outerColor = true;
    ed.set.outerColor = typed;
    return {};
}

// The '%' line: the name, then what followed it.
std::size_t kcfNameRoom(const Editor& ed) {
    return roomInLine(1 + (ed.set.paletteTails.empty() ? 0 : ed.set.paletteTails[0].size()));
}
// The name is stored in capitals even when it cannot be loaded; the palette
// then stays as it was. After a good load the graphics screen shows group 0,
// and colorSet becomes 0 with its status field, so that the screen and the
// status panel tell the same group (the digit keys and INS apply colorSet).
std::string keepKcfName(Editor& ed, const std::string& typed) {
    const std::string name = upperCased(typed);
    if (name != ed.set.kcfName) ed.set.headerLines.palette = true;
    ed.set.kcfName = name;
    if (ed.palette.load(ed.set.kcfName) != 0) {
        ed.show(edMsg(ed.console.texts(), EdMsg::kcfNotFound), PromptKind::AnyKey);
        return {};
    }
    ed.state.colorSet = 0;
    ed.palette.apply(ed.state.colorSet, ed.state.brightnessDivisor);
    ed.screen.status.show(Field::colorSet);
    return {};
}

// Save and quit write to this name from now on. A typed name is a DOS name
// of the set's folder that takes no file of the set (a cel's or a palette's,
// as the output or as its backup); another is refused and the name stays.
std::string keepCnfName(Editor& ed, const std::string& typed) {
    const std::string name = upperCased(typed);
    const bool acceptable = DosFiles::isLocalName(name) && dos_name::isValidFileName(name) &&
                            !set_files::outputTakesSetFile(ed.set, name);
    if (name == ed.set.cnfOutputName || acceptable) {
        ed.set.cnfOutputName = name;
    } else {
        ed.show(edMsg(ed.console.texts(), EdMsg::outputNameRefused), PromptKind::AnyKey);
    }
    return {};
}

// The comment is stored whole, as long as its cel line stays within the 255
// bytes of a CNF line; the list does not show comments.
std::size_t commentRoom(const Editor& ed) {
    const CelEntry& cel = *ed.cursorCel();
    return roomInLine(cnf_layout::celLine(cel).size() - cel.comment.size());
}
std::string keepComment(Editor& ed, const std::string& typed) {
    ed.cursorCel()->comment = typed;
    return {};
}

// Renames the cel's file and every name of it (see renameCelFile); the
// message line counts the FKiSS references and other CNFs that now name the
// new file.
std::string keepCelName(Editor& ed, const std::string& typed) {
    const RenameResult done =
        renameCelFile(ed.set, ed.files, ed.writer, *ed.cursorCel(), upperCased(typed), typed);
    if (!done.renamed) ed.show(edMsg(ed.console.texts(), EdMsg::renameFailed), PromptKind::AnyKey);
    if (done.references + done.otherCnfs.size() == 0) return {};
    const Catalog& texts = ed.console.texts();
    return edMsg(texts, EdMsg::renamedAlsoPrefix) + std::to_string(done.references) +
           edMsg(texts, EdMsg::renamedAlsoMiddle) + std::to_string(done.otherCnfs.size()) +
           edMsg(texts, EdMsg::renamedAlsoSuffix);
}

// clang-format off
constexpr FieldEdit kEdits[] = {
    {Field::screenSize, EditKind::screenSize, SetPart::header, EdMsg::screenSizePrompt,
     Offered::none, screenSizeRoom, keepScreenSize, true, false},
    {Field::kcfName, EditKind::kcfFile, SetPart::header, EdMsg::newFileNamePrompt,
     Offered::names, kcfNameRoom, keepKcfName, true, false},
    {Field::outerColor, EditKind::outerColor, SetPart::header, EdMsg::outerColorPrompt,
     Offered::none, outerColorRoom, keepOuterColor, true, false},
    // The output name is no part of the set's history.
    {Field::cnfName, std::nullopt, 0, EdMsg::newFileNamePrompt,
     Offered::names, nullptr, keepCnfName, false, false},
    {Field::comment, EditKind::comment, SetPart::oneCel, EdMsg::commentPrompt,
     Offered::comments, commentRoom, keepComment, false, false},
    {Field::celName, EditKind::rename, SetPart::allCels | SetPart::keptLines,
     EdMsg::newFileNamePrompt, Offered::names, nullptr, keepCelName, false, true},
};
// clang-format on

// The edit of a field, or none for a field the user does not type into.
const FieldEdit* editOf(Field f) {
    for (const FieldEdit& e : kEdits) {
        if (e.field == f) return &e;
    }
    return nullptr;
}

// The input history a field's typing offers, or none.
InputHistory* historyOf(Editor& ed, Offered offered) {
    switch (offered) {
        case Offered::names:
            return &ed.state.nameHistory;
        case Offered::comments:
            return &ed.state.commentHistory;
        case Offered::none:
            break;
    }
    return nullptr;
}

}  // namespace

// RET on the value as it stands changes nothing (its case included) and says
// nothing; ESC leaves it as it was. Either way the field is drawn again over
// the typing and the message line is cleared.
void editField(Editor& ed, int arg) {
    if (arg < 0 || arg >= fieldArg(Field::count)) return;
    const FieldEdit* edit = editOf(static_cast<Field>(arg));
    if (edit == nullptr) return;
    std::optional<EditRecord> record;
    if (edit->kind) record.emplace(ed, *edit->kind, edit->parts);
    const std::optional<std::string> offered = screenField(edit->field).value(ed.set, ed.state);
    if (!offered) return;
    std::string text = *offered;
    const TypingPlace at = typingPlace(edit->field);
    std::string told;
    if (ed.editText(edMsg(ed.console.texts(), edit->prompt), historyOf(ed, edit->history),
                    at.column, at.row, at.width, text,
                    edit->limit != nullptr ? edit->limit(ed) : kMaxTextBytes) &&
        text != *offered) {
        told = edit->keep(ed, text);
    }
    ed.screen.status.show(edit->field);
    if (edit->dropsWaitingKey) ed.dropWaitingKey();
    ed.clearMessage();
    if (edit->redrawsColumn) ed.redrawColumn();
    if (!told.empty()) ed.tell(told);
}

}  // namespace quillon
