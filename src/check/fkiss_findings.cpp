// The findings of the set's FKiSS: object references "#n" to an object no cel has, and cel
// references "name.cel" to a cel no cel line names.
#include <set>
#include <string>

#include "check/check_context.h"
#include "kiss/fkiss_references.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_name.h"

namespace quillon {

void findFkissFindings(CheckContext& check) {
    std::set<std::uint32_t> objects;
    std::set<std::string> cels;  // folded names
    std::set<std::uint32_t> celLines(check.index.celLines.begin(), check.index.celLines.end());
    for (const CelEntry* cel = check.set.columns[0].first; cel != nullptr; cel = cel->next) {
        objects.insert(cel->objectNo);
        cels.insert(dos_name::folded(cel->name.str()));
    }
    for (std::size_t i = 0; i < check.lines.size(); ++i) {
        const auto line = static_cast<std::uint32_t>(i + 1);
        if (celLines.count(line) > 0) continue;  // a cel line's comment is no FKiSS
        const std::string& text = check.lines[i];
        const fkiss::LineRefs refs = fkiss::findReferences(text);
        for (const fkiss::ObjectRef& ref : refs.objects) {
            if (objects.count(ref.number) == 0) {
                check.add(line, Severity::error, CheckMsg::objectRefMissing,
                          {std::to_string(ref.number)});
            }
        }
        for (const fkiss::NameRef& ref : refs.names) {
            const std::string_view name = std::string_view(text).substr(ref.offset, ref.length);
            if (isPictureName(name) && cels.count(dos_name::folded(check.programName(name))) == 0) {
                check.add(line, Severity::error, CheckMsg::celRefMissing, {check.word(name)});
            }
        }
    }
}

}  // namespace quillon
