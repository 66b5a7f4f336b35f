// How a run ends: the exit code travels back to main instead of exit() deep inside.
#pragma once

namespace quillon {

// Holds whether the run has ended and with which exit code. Once it has, key
// reads give none and the console shows nothing more; the mode engine and
// every loop that reads keys return, so the end of a run unwinds to main.
class RunControl {
  public:
    // Ends the run with the given exit code; the first call wins.
    void end(int exitCode) {
        if (!ended_) {
            ended_ = true;
            exitCode_ = exitCode;
        }
    }
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

  private:
    bool ended_ = false;
    int exitCode_ = 0;
};

// Exit codes of a run.
namespace exit_code {
inline constexpr int quit = 0;            // the quit procedure
inline constexpr int fatal = 1;           // the fatal exit, help included
inline constexpr int frontEndFailed = 2;  // a front end could not start
inline constexpr int scriptUsedUp = 3;    // the key script ran out while the program waited
inline constexpr int saveFailed = 4;      // the quit procedure could not write the CNF
inline constexpr int dumpFailed = 5;      // a screen, frame or graphics dump could not be written
inline constexpr int outOfMemory = 6;     // memory ran out (the process's limit, or the machine's)
inline constexpr int stopKey = 130;       // the STOP key (Ctrl+\)
}  // namespace exit_code

}  // namespace quillon
