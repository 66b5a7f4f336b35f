// Finding and loading the program's own modules, the parts that bring large libraries along.
#pragma once

#include <string>
#include <vector>

namespace quillon {

// The directory the running executable lives in (empty when unknown).
std::string executableDirectory();

// The module `fileName` for an executable in `executableDir`: beside it (the
// build tree), else in the installed library folder relative to it. Empty
// when there is none.
std::string findModule(const std::string& executableDir, const std::string& fileName);

// The paths findModule looks at, in its order (none when the directory is unknown).
std::vector<std::string> modulePlaces(const std::string& executableDir,
                                      const std::string& fileName);

// Loads the module at `path` and looks up its entry `entryName`; null with
// `why` set when either fails. A module stays loaded for the life of the
// process: code and objects made by it are in use until the end.
void* loadModuleEntry(const std::string& path, const char* entryName, std::string& why);

}  // namespace quillon
