// Starting in a set's archive: the command line's archive is unpacked and its folder becomes the
// current directory.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

class ConsolePort;
class DosFiles;
struct CommandLine;
struct UnpackOptions;

// True when the name (CP932) ends in .LZH, .LHA or .ZIP, in any case.
bool isSetArchiveName(std::string_view name);

// Unpacks the archive that CNF file 1 names (beside it, see unpackSet),
// writing the progress line and each member left out on the console. Then
// the folder holding the set's CNF becomes the current directory of `files`
// and the names move up: CNF file 2, if any, is now the set's CNF file 1.
// On a refusal the run ends through the fatal exit and false is returned.
// When an earlier unpack's folder is opened (see UnpackOptions), `notice`
// says so for the editor's message line; otherwise it is left empty.
bool openSetArchive(ConsolePort& console, DosFiles& files, CommandLine& line,
                    const UnpackOptions& options, std::string& notice);

}  // namespace quillon
