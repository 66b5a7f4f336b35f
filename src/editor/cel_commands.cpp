// Commands on the cursor cel: comment, rename, delete, split, fix value, set combination.
#include "editor/cel_commands.h"

#include <string>

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/typed_text.h"
#include "kiss/answer.h"
#include "kiss/cel_rename.h"
#include "kiss/cnf_layout.h"
#include "kiss/object_number.h"
#include "kiss/set_references.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

namespace {

// Fields of the inputs: column, row and width on the screen.
struct Field {
    int x, y, width;
};
constexpr Field kCommentField{14, 22, 60};
constexpr Field kNameField{14, 18, 12};
constexpr Field kObjectNoField{36, 24, 5};
constexpr Field kFixValueField{27, 24, 5};

// What a new object number may change: the cel, its object's positions and
// the FKiSS references (kept lines above cels and elsewhere).
constexpr unsigned kNumberParts = SetPart::allCels | SetPart::positions | SetPart::keptLines;

// The text offered by unsplit: a number no KiSS object has, so that
// renumbering gives the cel a place of its own later.
constexpr std::string_view kUnsplitOffer = "128";

// Asks for a 16-bit number, offering `offer`; true with the typed value on RET.
bool askNumber(Editor& ed, EdMsg prompt, const Field& f, std::string offer, std::uint16_t& value) {
    if (!ed.editText(edMsg(ed.console.texts(), prompt), nullptr, f.x, f.y, f.width, offer))
        return false;
    value = typedNumber(offer);
    return true;
}

// The first entry of the left column with the object number, or none.
CelEntry* firstWithNumber(const SetModel& set, std::uint16_t objectNo) {
    for (CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        if (e->objectNo == objectNo) return e;
    }
    return nullptr;
}

// Asks for the cel's new object number and gives it (see changeObjectNumber);
// `mark` then sets or clears the split mark. The message line counts the
// FKiSS references a cel joining another object leaves on its old number.
template <class Mark>
void askObjectNumber(Editor& ed, CelEntry& cel, std::string offer, const Mark& mark) {
    std::uint16_t number = 0;
    if (!askNumber(ed, EdMsg::objectNoPrompt, kObjectNoField, std::move(offer), number)) {
        if (!ed.ended()) ed.clearMessage();
        return;
    }
    const NumberChange change = changeObjectNumber(ed.set, cel, number);
    mark(cel);
    ed.redrawColumn();
    ed.clearMessage();
    ed.tellCount(EdMsg::oldNumberReferencesPrefix, change.referencesToOld,
                 EdMsg::oldNumberReferencesSuffix);
}

}  // namespace

// Stores the typed comment whole, as long as its cel line stays within the
// 255 bytes of a CNF line; the list does not show comments.
void editComment(Editor& ed, int) {
    const EditRecord record(ed, EditKind::comment, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    std::string text = cel->comment.str();
    const std::size_t others = cnf_layout::celLine(*cel).size() - cel->comment.size();
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::commentPrompt), &ed.state.commentHistory,
                    kCommentField.x, kCommentField.y, kCommentField.width, text,
                    roomInLine(others))) {
        cel->comment = text;
    }
    if (ed.ended()) return;
    ed.screen.status.showComment();
    ed.clearMessage();
}

// Renames the cel's file and every name of it (see renameCelFile); the
// message line counts the FKiSS references and other CNFs that now name the
// new file.
void renameCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::rename, SetPart::allCels | SetPart::keptLines);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    std::string text = cel->name.str();
    RenameResult done;
    // RET on the name as it stands renames nothing and says nothing.
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::newFileNamePrompt), &ed.state.nameHistory,
                    kNameField.x, kNameField.y, kNameField.width, text) &&
        text != cel->name.str()) {
        done = renameCelFile(ed.set, ed.files, ed.writer, *cel, upperCased(text), text);
        if (!done.renamed)
            ed.show(edMsg(ed.console.texts(), EdMsg::renameFailed), PromptKind::AnyKey);
    }
    if (ed.ended()) return;
    ed.screen.status.showCelName();
    ed.clearMessage();
    ed.redrawColumn();
    if (done.references + done.otherCnfs.size() > 0) {
        ed.show(edMsg(ed.console.texts(), EdMsg::renamedAlsoPrefix) +
                    std::to_string(done.references) +
                    edMsg(ed.console.texts(), EdMsg::renamedAlsoMiddle) +
                    std::to_string(done.otherCnfs.size()) +
                    edMsg(ed.console.texts(), EdMsg::renamedAlsoSuffix),
                PromptKind::NoWait);
    }
}

// Marks the cel deleted; the file stays, the CNF keeps it as a comment line.
// A cel the set's FKiSS uses (see set_refs::linesUsing) is deleted only when
// the user answers Y to the question that counts those lines.
void deleteCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::deletion, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    const std::size_t uses = cel->isDeleted() ? 0 : set_refs::linesUsing(ed.set, *cel);
    if (uses > 0) {
        const std::uint8_t answer =
            ed.show(edMsg(ed.console.texts(), EdMsg::deleteUsedPrefix) + std::to_string(uses) +
                        edMsg(ed.console.texts(), EdMsg::deleteUsedSuffix),
                    PromptKind::YesNo);
        if (ed.ended()) return;
        ed.clearMessage();
        if (!isYes(answer)) return;
    }
    cel->flags = static_cast<std::uint8_t>(cel->flags | CelFlag::deleted);
    ed.redrawColumn();
}

void undeleteCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::undeletion, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    cel->flags = static_cast<std::uint8_t>(cel->flags & ~CelFlag::deleted);
    ed.redrawColumn();
}

// Gives the cel the typed object number and makes it a split member; it joins
// the group of the first cel of the left column with that number (itself
// included), and keeps its old group head when there is none. A lone cel
// taking a free number brings its object along (see changeObjectNumber).
void splitCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::split, kNumberParts);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    askObjectNumber(ed, *cel, decimalText(cel->objectNo), [&ed](CelEntry& c) {
        if (CelEntry* head = firstWithNumber(ed.set, c.objectNo))
            SetModel::joinSplitGroup(&c, head);
        c.flags = static_cast<std::uint8_t>(c.flags | CelFlag::splitMember);
    });
}

// Gives the cel a number of its own (128 offered) and takes away the split mark.
void unsplitCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::objectNumber, kNumberParts);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    askObjectNumber(ed, *cel, std::string(kUnsplitOffer), [](CelEntry& c) {
        c.flags = static_cast<std::uint8_t>(c.flags & ~CelFlag::splitMember);
    });
}

void editFixValue(Editor& ed, int) {
    const EditRecord record(ed, EditKind::fixValue, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    // Fix values of today's sets go beyond 16 bits: a typed one is read
    // into the 32 bits the cel line holds.
    const std::string offered = decimalText(cel->fixValue);
    std::string text = offered;
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::fixValuePrompt), nullptr, kFixValueField.x,
                    kFixValueField.y, kFixValueField.width, text)) {
        if (text != offered) cel->fixValue = typedWideNumber(text);
        ed.redrawColumn();
    }
    if (!ed.ended()) ed.clearMessage();
}

// Position 2k+1 (1-based) of the set flags: a blank becomes the digit k,
// anything else a blank. Flags shorter than their 20 characters are filled
// with blanks first, so that every set can be toggled.
void toggleSet(Editor& ed, int k) {
    const EditRecord record(ed, EditKind::sets, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr || k < 0 || k > 9) return;
    std::string flags = cel->setFlags.str();
    flags.resize(cel->setFlags.maxLength, ' ');
    char& c = flags[static_cast<std::size_t>(2 * k)];
    c = c == ' ' ? static_cast<char>('0' + k) : ' ';
    cel->setFlags = flags;
    ed.screen.status.showSetCombination();
}

void setMemoryToCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::sets, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    cel->setFlags = ed.state.setMemory.str();
    ed.screen.status.showSetCombination();
}

void celToSetMemory(Editor& ed, int) {
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    ed.state.setMemory = cel->setFlags.str();
    ed.screen.status.showSetMemory();
}

}  // namespace quillon
