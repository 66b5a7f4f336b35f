// Unpacking a set's archive through the archive module, so that the archive libraries are loaded
// only by a run that opens an archive.
#pragma once

#include <string>

#include "archive/set_unpacker.h"

namespace quillon {

// unpackSet done by the archive module beside the executable in
// `executableDir` (or in the installed library folder). Without the module
// the failure is noModule, with the places looked at in modulePath; a module
// that will not load is moduleFailed with its path (and the loader's reason
// on standard error).
UnpackResult unpackSetByModule(const std::string& executableDir, const std::string& archiveHostPath,
                               const UnpackOptions& options, UnpackProgress& progress);

}  // namespace quillon
