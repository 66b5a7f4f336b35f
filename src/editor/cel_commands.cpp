// Commands on the cursor cel: delete, split, fix value, set combination.
#include "editor/cel_commands.h"

#include <string>

#include "editor/edit_record.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/typed_text.h"
#include "kiss/object_number.h"
#include "kiss/set_references.h"
#include "platform/machine/answer.h"
#include "state/editor_state.h"
#include "ui/screen.h"
#include "ui/screen_fields.h"

namespace quillon {

namespace {

// What a new object number may change: the cel, its object's positions and
// the FKiSS references (kept lines above cels and elsewhere).
constexpr unsigned kNumberParts = SetPart::allCels | SetPart::positions | SetPart::keptLines;

// The text offered by unsplit: a number no KiSS object has, so that
// renumbering gives the cel a place of its own later.
constexpr std::string_view kUnsplitOffer = "128";

// Asks for a 16-bit number in field f, offering `offer`; true with the typed value on RET.
bool askNumber(Editor& ed, EdMsg prompt, Field f, std::string offer, std::uint16_t& value) {
    const TypingPlace at = typingPlace(f);
    if (!ed.editText(edMsg(ed.console.texts(), prompt), nullptr, at.column, at.row, at.width,
                     offer))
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
    if (!askNumber(ed, EdMsg::objectNoPrompt, Field::objectNumber, std::move(offer), number)) {
        ed.clearMessage();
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

// Marks the cel deleted; the file stays, the CNF keeps it as a comment line.
// A cel the set's FKiSS uses (see set_refs::linesUsing) is deleted only when
// the user answers Y to the question that counts those lines.
void deleteCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::deletion, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    const std::size_t uses = cel->isDeleted() ? 0 : set_refs::linesUsing(ed.set, *cel);
    if (uses > 0) {
        const Answer answer =
            ed.show(edMsg(ed.console.texts(), EdMsg::deleteUsedPrefix) + std::to_string(uses) +
                        edMsg(ed.console.texts(), EdMsg::deleteUsedSuffix),
                    PromptKind::YesNo);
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
    const TypingPlace at = typingPlace(Field::fixValue);
    if (ed.editText(edMsg(ed.console.texts(), EdMsg::fixValuePrompt), nullptr, at.column, at.row,
                    at.width, text)) {
        if (text != offered) cel->fixValue = typedWideNumber(text);
        ed.redrawColumn();
    }
    ed.clearMessage();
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
    ed.screen.status.show(Field::setCombination);
}

void setMemoryToCel(Editor& ed, int) {
    const EditRecord record(ed, EditKind::sets, SetPart::oneCel);
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    cel->setFlags = ed.state.setMemory.str();
    ed.screen.status.show(Field::setCombination);
}

void celToSetMemory(Editor& ed, int) {
    CelEntry* cel = ed.cursorCel();
    if (cel == nullptr) return;
    ed.state.setMemory = cel->setFlags.str();
    ed.screen.status.show(Field::setMemory);
}

}  // namespace quillon
