// The archive module found, loaded and asked to unpack.
#include "app/archive_loader.h"

#include <iostream>

#include "app/module_loader.h"
#include "archive/archive_module.h"

namespace quillon {

UnpackResult unpackSetByModule(const std::string& executableDir, const std::string& archiveHostPath,
                               const UnpackOptions& options, UnpackProgress& progress) {
    UnpackResult result;
    const std::string path = findModule(executableDir, archiveModuleFileName);
    if (path.empty()) {
        result.failure = UnpackFailure::noModule;
        for (const std::string& place : modulePlaces(executableDir, archiveModuleFileName)) {
            result.modulePath += (result.modulePath.empty() ? "" : " , ") + place;
        }
        if (result.modulePath.empty()) result.modulePath = archiveModuleFileName;
        return result;
    }
    std::string why;
    const auto entry =
        reinterpret_cast<ArchiveModuleEntry>(loadModuleEntry(path, archiveModuleEntryName, why));
    if (entry == nullptr) {
        // The loader's own words (a missing library, another version) go to
        // standard error; the screen names the module.
        std::cerr << "quillon: cannot read archives: " << why << "\n";
        result.failure = UnpackFailure::moduleFailed;
        result.modulePath = path;
        return result;
    }
    entry(archiveHostPath, options, progress, result);
    return result;
}

}  // namespace quillon
