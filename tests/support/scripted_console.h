// A console for tests: the real console on a fresh text screen, its keys from a ScriptedInput.
#pragma once

#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"
#include "support/scripted_input.h"

namespace quillon::test {

// The console, the run it belongs to and the scripted input that keeps a dump
// of the screen at each wait.
struct ScriptedConsole {
    RunControl run;
    ConsolePort port{run};
    ScriptedInput input{port.screen()};

    // Hands the console its scripted input.
    ScriptedConsole() { port.setInputSource(&input); }
    ScriptedConsole(const ScriptedConsole&) = delete;
    ScriptedConsole& operator=(const ScriptedConsole&) = delete;
};

}  // namespace quillon::test
