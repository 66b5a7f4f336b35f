// What the set's FKiSS refers to: the object and cel references of every kept line, counted and
// rewritten.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quillon {

class SetModel;
struct CelEntry;

namespace set_refs {

// Old object number to new one.
using NumberMap = std::map<std::uint32_t, std::uint16_t>;

// Rewrites the line's object references through the map; a reference to a
// number the map does not hold stays as it stands and is counted in `kept`.
// A reference whose number does not change keeps its bytes (a "#07" too).
// True when the line changed.
bool renumberLine(std::string& line, const NumberMap& newNumbers, std::size_t& kept);
// Rewrites the line's quoted references to the file `oldName` as `newText`;
// the number of references rewritten.
std::size_t renameInLine(std::string& line, std::string_view oldName, std::string_view newText);

// Calls `visit` on every kept line of the set: those before the header
// lines, those above each cel of both columns, above each set record and
// after the records.
void forEachKeptLine(SetModel& set, const std::function<void(std::string&)>& visit);
void forEachKeptLine(const SetModel& set, const std::function<void(const std::string&)>& visit);

// True when a cel of either column other than `except`, not deleted, has the object number.
bool objectHasCel(const SetModel& set, std::uint32_t objectNo, const CelEntry* except = nullptr);
// The number of references to the object.
std::size_t objectReferences(const SetModel& set, std::uint32_t objectNo);
// Maps every object reference of the set through the map; the number of
// references that stay as they stand because the map lacks their number.
std::size_t renumberReferences(SetModel& set, const NumberMap& newNumbers);
// Every quoted reference to the file `oldName` becomes `newText`; their number.
std::size_t renameReferences(SetModel& set, std::string_view oldName, std::string_view newText);
// The number of FKiSS lines that use the cel: by its file name, or by its
// object number when it is the last cel of its object not deleted.
std::size_t linesUsing(const SetModel& set, const CelEntry& cel);

}  // namespace set_refs
}  // namespace quillon
