// The window front end made by the window module's entry.
#include "app/window_loader.h"

#include "app/module_loader.h"
#include "platform/front_ends/front_end.h"
#include "platform/window/window_module.h"

namespace quillon {

std::string findWindowModule(const std::string& executableDir) {
    return findModule(executableDir, windowModuleFileName);
}

std::unique_ptr<FrontEnd> loadWindowFrontEnd(const std::string& path, RunControl& run,
                                             const TextScreen& text, const GraphicsPort& graphics,
                                             const Font& font, int scale, std::string& why) {
    const auto entry =
        reinterpret_cast<WindowModuleEntry>(loadModuleEntry(path, windowModuleEntryName, why));
    if (entry == nullptr) return nullptr;
    std::unique_ptr<FrontEnd> window(entry(run, text, graphics, font, scale));
    if (!window) why = "the window module " + path + " has no window front end";
    return window;
}

}  // namespace quillon
