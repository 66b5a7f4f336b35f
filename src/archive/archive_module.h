// The reading of set archives as a module of its own, loaded only when an archive is opened: its
// entry.
#pragma once

#include <string>

namespace quillon {

class UnpackProgress;
struct UnpackOptions;
struct UnpackResult;

// The file name of the module (found as the window module is).
inline constexpr const char* archiveModuleFileName = "quillon-archive.so";

// The name of the function the module offers, and its type: unpackSet of
// the archive at `archiveHostPath` into `out`. The number in the name
// changes whenever the type or the types handed over change.
inline constexpr const char* archiveModuleEntryName = "quillon_unpack_set_2";
using ArchiveModuleEntry = void (*)(const std::string& archiveHostPath,
                                    const UnpackOptions& options, UnpackProgress& progress,
                                    UnpackResult& out);

}  // namespace quillon
