// The names of a set's own files (the output CNF, its backup, the writer's temporary files) and the
// checks that keep other files off them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class SetModel;

namespace set_files {

// How many temporary names of its own an output CNF has (NAME.$$$, NAME.$01 to NAME.$99).
inline constexpr int kTemporaryNames = 100;
// How many names the writer tries in all: past the output's own come names
// of no output (Q0000100.$$$ on), so that leftovers never keep a save from
// a free name.
inline constexpr int kTemporaryTries = 10'000'000;

// The backup of an output CNF: its directory and base name with ".BAK".
std::string backupName(std::string_view output);
// Temporary name i of an output CNF, beside it: NAME.$$$ for 0, then NAME.$01
// to NAME.$99, then Q and i in seven digits with ".$$$" (Q0000100.$$$).
std::string temporaryName(std::string_view output, int i);
// True for a name the writer's temporary files take (extension "$$$" or "$" and two digits).
bool isTemporaryName(std::string_view name);
// True for a name a temporary file of the output may have (the one test of
// what a stopped save of that output can leave): a temporary name with the
// output's base name, in either case. The directories are not compared.
bool isTemporaryOf(std::string_view output, std::string_view name);

// True when a cel may not take the name: it is the set's output CNF or the
// backup of it (the next save would take the cel's file).
bool takesSetFile(const SetModel& set, std::string_view celName);
// True when the output CNF would take a file of the set: it, or its backup,
// is the name of a cel (of either column, deleted ones too) or of a palette
// file.
bool outputTakesSetFile(const SetModel& set, std::string_view output);
// The names of the set's files: every cel's (of either column, deleted ones
// too), every palette file's and the KCF file's; views into the set.
std::vector<std::string_view> fileNamesOf(const SetModel& set);
// True when the output CNF, or its backup, is one of the names.
bool namesTakeOutput(std::span<const std::string_view> names, std::string_view output);

}  // namespace set_files
}  // namespace quillon
