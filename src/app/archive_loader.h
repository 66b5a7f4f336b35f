// Unpacking a set's archive through the archive module, so that the archive libraries are loaded
// only by a run that opens an archive.
#pragma once

#include <string>

#include "archive/set_unpacker.h"

namespace quillon {

// unpackSet done by the archive module beside the executable (or in the
// installed library folder). When the module cannot be loaded the archive
// cannot be read: the failure is notAnArchive, and standard error says what
// is missing (the console's texts name only the archive's own faults).
UnpackResult unpackSetByModule(const std::string& archiveHostPath, UnpackProgress& progress);

}  // namespace quillon
