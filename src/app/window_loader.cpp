// Loading the window module with dlopen from the executable's own directory tree.
#include "app/window_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

#include "platform/front_end.h"
#include "platform/window_module.h"

#ifndef QUILLON_WINDOW_MODULE_FROM_BIN
#define QUILLON_WINDOW_MODULE_FROM_BIN "../lib/quillon"
#endif

namespace quillon {

namespace {

// True when a regular file can be read at `path`.
bool readable(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

}  // namespace

std::string executableDirectory() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string findWindowModule(const std::string& executableDir) {
    // Only the executable's own tree is searched, never the current
    // directory or a path from the environment: the module runs as the program.
    if (executableDir.empty()) return {};
    for (const std::string& dir :
         {executableDir, executableDir + "/" + QUILLON_WINDOW_MODULE_FROM_BIN}) {
        const std::string path = dir + "/" + windowModuleFileName;
        if (readable(path)) return path;
    }
    return {};
}

std::unique_ptr<FrontEnd> loadWindowFrontEnd(const std::string& path, RunControl& run,
                                             const TextScreen& text, const GraphicsPort& graphics,
                                             const Font& font, int scale, std::string& why) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* e = dlerror();
        why = std::string("cannot load the window module: ") + (e != nullptr ? e : path);
        return nullptr;
    }
    // The module is never unloaded: the front end's code lives in it, and
    // SDL does not expect its libraries to go away while the process runs.
    const auto entry = reinterpret_cast<WindowModuleEntry>(dlsym(module, windowModuleEntryName));
    if (entry == nullptr) {
        why = "the window module " + path + " is of another version (no " + windowModuleEntryName +
              ")";
        return nullptr;
    }
    std::unique_ptr<FrontEnd> window(entry(run, text, graphics, font, scale));
    if (!window) why = "the window module " + path + " has no window front end";
    return window;
}

}  // namespace quillon
