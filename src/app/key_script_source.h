// Where a headless run's key script comes from: the --keys file or standard input.
#pragma once

#include <string>

namespace quillon {

struct PlatformOptions;

// The key script read whole, or why it cannot be.
struct KeyScriptText {
    bool ok = false;
    std::string text;    // the script (UTF-8), when ok
    std::string source;  // the --keys file, or "standard input"
    std::string why;     // when not ok: "it is a folder", or "missing, or over 64 MiB"
};

// Reads the --keys file, else standard input when `fromStdin`, else gives
// an empty script; a folder, an unreadable file and a script over 64 MiB
// (a standard input that never stops, such as /dev/zero) are refused.
KeyScriptText readKeyScript(const PlatformOptions& options, bool fromStdin);

}  // namespace quillon
