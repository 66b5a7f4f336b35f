// Reading a headless run's key script whole, with a limit on its length.
#include "app/key_script_source.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/front_ends/platform_options.h"

namespace quillon {

namespace {

// The longest key script read: far more than any edit needs, and an end for
// a standard input that never stops (such as /dev/zero).
constexpr std::size_t kMaxScriptBytes = std::size_t{64} << 20;

// Reads a whole stream; false when it is longer than a key script may be.
bool readAll(std::istream& in, std::string& out) {
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        out.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (out.size() > kMaxScriptBytes) return false;
    }
    return true;
}

}  // namespace

KeyScriptText readKeyScript(const PlatformOptions& options, bool fromStdin) {
    KeyScriptText script;
    script.source = options.keysFile.value_or("standard input");
    script.why = "missing, or over 64 MiB";
    if (options.keysFile) {
        std::error_code ec;
        if (std::filesystem::is_directory(*options.keysFile, ec)) {
            script.why = "it is a folder";
            return script;
        }
        std::ifstream in(*options.keysFile, std::ios::binary);
        script.ok = in && readAll(in, script.text);
    } else {
        script.ok = !fromStdin || readAll(std::cin, script.text);
    }
    return script;
}

}  // namespace quillon
