// The archive module found, loaded and asked to unpack.
#include "app/archive_loader.h"

#include <iostream>

#include "app/module_loader.h"
#include "archive/archive_module.h"

namespace quillon {

UnpackResult unpackSetByModule(const std::string& archiveHostPath, UnpackProgress& progress) {
    UnpackResult result;
    const std::string path = findModule(executableDirectory(), archiveModuleFileName);
    std::string why = std::string("the archive module ") + archiveModuleFileName +
                      " is not installed beside the program";
    const auto entry = path.empty() ? nullptr
                                    : reinterpret_cast<ArchiveModuleEntry>(
                                          loadModuleEntry(path, archiveModuleEntryName, why));
    if (entry == nullptr) {
        std::cerr << "quillon: cannot read archives: " << why << "\n";
        result.failure = UnpackFailure::notAnArchive;
        return result;
    }
    entry(archiveHostPath, progress, result);
    return result;
}

}  // namespace quillon
