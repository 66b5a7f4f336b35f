// Making the terminal's picture code from its module, so that libchafa is loaded only when a
// picture is shown.
#include "app/pictures_loader.h"

#include <unistd.h>

#include <string>

#include "app/module_loader.h"

namespace quillon {

TerminalPicturesLoader picturesLoader(PictureRequest request) {
    return [request]() -> std::unique_ptr<TerminalPictures> {
        if (request == PictureRequest::off) return nullptr;
        const std::string path = findModule(executableDirectory(), picturesModuleFileName);
        if (path.empty()) return nullptr;
        std::string why;
        const auto entry = reinterpret_cast<PicturesModuleEntry>(
            loadModuleEntry(path, picturesModuleEntryName, why));
        if (entry == nullptr) return nullptr;
        return std::unique_ptr<TerminalPictures>(entry(static_cast<int>(request), environ));
    };
}

}  // namespace quillon
