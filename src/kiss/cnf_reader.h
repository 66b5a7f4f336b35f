// Reads an existing CNF into the set model: header lines, cel lines, set lines, split groups.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillon {

class ConsolePort;
class DosFiles;
class SetModel;

// What the reader carries from one line to the next.
struct CnfLineState {
    std::uint32_t lineNumber = 0;
    bool inSetBlock = false;
    std::int16_t setIndex = -1;
    std::uint16_t objectIndex = 0;
};

// The result of a step that may end the run: ok, or the message (CP932) the
// caller passes to the fatal exit.
struct StepResult {
    bool ok = true;
    std::string fatalMessage;
    static StepResult success() { return {}; }
    static StepResult fatal(std::string message) { return {false, std::move(message)}; }
};

class CnfReader {
public:
    CnfReader(SetModel& set, ConsolePort& console, DosFiles& files)
        : set_(set), console_(console), files_(files) {}

    // Fills the set from the named CNF; progress marks and messages go to the
    // console. A failure to find or open the file is returned for the fatal exit.
    StepResult read(std::string_view name);
    // Reads CNF bytes already in memory (the line loop and the linking pass).
    void readBytes(std::string_view bytes);

    // A '#' line (first byte '#'), with its line number.
    void parseCelLine(std::string_view line, std::uint32_t lineNumber);
    // A '$' line from start position 2, or a continuation line from 1.
    void parseSetLine(std::string_view line, int start, CnfLineState& state);
    // Every later cel with the object number of an earlier one joins its group.
    void linkSplitGroups();

private:
    SetModel& set_;
    ConsolePort& console_;
    DosFiles& files_;
};

}  // namespace quillon
