// What the set's FKiSS refers to: every kept line read through the one reference finder.
#include "kiss/set_references.h"

#include <vector>

#include "kiss/fkiss_references.h"
#include "kiss/set_model.h"

namespace quillon::set_refs {

namespace {

// Calls `visit` on every cel of both columns.
void forEachCel(const SetModel& set, const std::function<void(const CelEntry&)>& visit) {
    // Cels marked deleted are visited too; a visitor that does not want them must test for that
    // itself.
    for (const CelColumn& column : set.columns) {
        for (const CelEntry* e = column.first; e != nullptr; e = e->next) visit(*e);
    }
}

// Every kept line of the set, in the order the writer writes them (the
// right column's after the left's).
template <class Set, class Visit>
void walkKeptLines(Set& set, const Visit& visit) {
    // One template serves both the const and the changing walk. The entries are reached through
    // plain pointers even from a const set, so there it is the visitor's const parameter that
    // keeps the cels' lines from being changed.
    for (auto& line : set.headLines) visit(line);
    for (const CelColumn& column : set.columns) {
        for (CelEntry* e = column.first; e != nullptr; e = e->next) {
            for (std::string& line : e->linesAbove) visit(line);
        }
    }
    for (auto& lines : set.linesAboveSet) {
        for (auto& line : lines) visit(line);
    }
    for (auto& line : set.trailingLines) visit(line);
}

}  // namespace

// All references are found in the untouched line first and replaced together, so a new number is
// never mapped again: with 1 to 2 and 2 to 1 in the map, the two objects swap.
bool renumberLine(std::string& line, const NumberMap& newNumbers, std::size_t& kept) {
    std::vector<fkiss::Replacement> changes;
    for (const fkiss::ObjectRef& ref : fkiss::findReferences(line).objects) {
        const auto found = newNumbers.find(ref.number);
        if (found == newNumbers.end()) {
            ++kept;
        } else if (found->second != ref.number) {
            // Offset and length refer to the line as it was read. They hold for the later
            // references only because nothing is rewritten inside the loop, where 9 becoming 10
            // would shift what follows.
            changes.push_back({ref.offset, ref.length, std::to_string(found->second)});
        }
    }
    // Returns before the rewrite, so a line whose references all keep their numbers is not
    // touched. References missing from the map have been added to kept by then.
    if (changes.empty()) return false;
    line = fkiss::replaced(line, std::move(changes));
    return true;
}

std::size_t renameInLine(std::string& line, std::string_view oldName, std::string_view newText) {
    std::vector<fkiss::Replacement> changes;
    for (const fkiss::NameRef& ref : fkiss::findReferences(line).names) {
        if (fkiss::namesFile(line, ref, oldName)) {
            // The new text replaces exactly the span the finder reported and goes in unaltered, so
            // the caller must pass it in the form the line needs.
            changes.push_back({ref.offset, ref.length, std::string(newText)});
        }
    }
    // Taken before the list is moved into the rewrite.
    const std::size_t count = changes.size();
    if (count > 0) line = fkiss::replaced(line, std::move(changes));
    return count;
}

void forEachKeptLine(SetModel& set, const std::function<void(std::string&)>& visit) {
    walkKeptLines(set, visit);
}

void forEachKeptLine(const SetModel& set, const std::function<void(const std::string&)>& visit) {
    walkKeptLines(set, visit);
}

bool objectHasCel(const SetModel& set, std::uint32_t objectNo, const CelEntry* except) {
    bool has = false;
    forEachCel(set, [&](const CelEntry& e) {
        // The cel to leave out is recognised by its address, so `except` must point to the entry
        // in the set; a copy of it would not be skipped.
        if (&e != except && !e.isDeleted() && e.objectNo == objectNo) has = true;
    });
    return has;
}

std::size_t objectReferences(const SetModel& set, std::uint32_t objectNo) {
    std::size_t count = 0;
    forEachKeptLine(set, [&](const std::string& line) {
        for (const fkiss::ObjectRef& ref : fkiss::findReferences(line).objects) {
            // Counts references, not lines: a line that names the object twice adds two.
            if (ref.number == objectNo) ++count;
        }
    });
    return count;
}

std::size_t renumberReferences(SetModel& set, const NumberMap& newNumbers) {
    std::size_t kept = 0;
    // The same counter runs through all the lines, so kept ends as the total for the set. Whether
    // a single line changed is not needed here.
    forEachKeptLine(set, [&](std::string& line) { renumberLine(line, newNumbers, kept); });
    return kept;
}

std::size_t renameReferences(SetModel& set, std::string_view oldName, std::string_view newText) {
    std::size_t count = 0;
    forEachKeptLine(set, [&](std::string& line) { count += renameInLine(line, oldName, newText); });
    return count;
}

std::size_t linesUsing(const SetModel& set, const CelEntry& cel) {
    // The cel itself is left out of the search. If another cel not deleted has the same number,
    // the object lives on without this one, and references to the number do not count as uses of
    // it.
    const bool lastOfObject = !objectHasCel(set, cel.objectNo, &cel);
    const std::string name = cel.name.str();
    std::size_t count = 0;
    forEachKeptLine(set, [&](const std::string& line) {
        const fkiss::LineRefs refs = fkiss::findReferences(line);
        bool uses = false;
        for (const fkiss::NameRef& ref : refs.names) {
            // A cel without a name is never matched by name.
            if (!name.empty() && fkiss::namesFile(line, ref, name)) uses = true;
        }
        for (const fkiss::ObjectRef& ref : refs.objects) {
            if (lastOfObject && ref.number == cel.objectNo) uses = true;
        }
        // The flag makes a line count once, even when it refers to the cel both by name and by
        // object number.
        if (uses) ++count;
    });
    return count;
}

}  // namespace quillon::set_refs
