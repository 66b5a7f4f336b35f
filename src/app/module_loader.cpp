// Loading a module with dlopen from the executable's own directory tree.
#include "app/module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>

#ifndef QUILLON_MODULE_DIR_FROM_BIN
#define QUILLON_MODULE_DIR_FROM_BIN "../lib/quillon"
#endif

namespace quillon {

std::string executableDirectory() {
    std::array<char, 4096> buffer{};
    const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> modulePlaces(const std::string& executableDir,
                                      const std::string& fileName) {
    // Only the executable's own tree is searched, never the current
    // directory or a path from the environment: a module runs as the program.
    if (executableDir.empty()) return {};
    return {executableDir + "/" + fileName,
            executableDir + "/" + QUILLON_MODULE_DIR_FROM_BIN + "/" + fileName};
}

std::string findModule(const std::string& executableDir, const std::string& fileName) {
    for (const std::string& path : modulePlaces(executableDir, fileName)) {
        if (access(path.c_str(), R_OK) == 0) return path;
    }
    return {};
}

void* loadModuleEntry(const std::string& path, const char* entryName, std::string& why) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* e = dlerror();
        why = "cannot load the module " + path + ": " + (e != nullptr ? e : "unknown error");
        return nullptr;
    }
    void* entry = dlsym(module, entryName);
    if (entry == nullptr) {
        why = "the module " + path + " is of another version (no " + entryName + ")";
    }
    return entry;
}

}  // namespace quillon
