// The entry of the archive module: the one symbol the program looks up after loading it.
#include "archive/archive_module.h"

#include "archive/set_unpacker.h"

// Unpacks the set's archive (see unpackSet) into `out`.
extern "C" __attribute__((visibility("default"))) void quillon_unpack_set_2(
    const std::string& archiveHostPath, const quillon::UnpackOptions& options,
    quillon::UnpackProgress& progress, quillon::UnpackResult& out) {
    out = quillon::unpackSet(archiveHostPath, progress, options);
}

namespace {

// The entry has the type the program calls it by.
[[maybe_unused]] constexpr quillon::ArchiveModuleEntry entryHasItsType = &quillon_unpack_set_2;

}  // namespace
