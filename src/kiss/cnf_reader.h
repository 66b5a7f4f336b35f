// Reads an existing CNF into the set model: header lines, cel lines, set lines, split groups.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kiss/kiss_messages.h"

namespace quillon {

class DosFiles;
class KissReport;
class SetModel;
struct CnfLineIndex;

// What the reader carries from one line to the next. The set index stops
// growing at 10: an eleventh or later '$' line is parsed like any other but
// addresses no set of the model, so it stores nothing and no other value
// changes (and thousands of '$' lines never wrap round to set 0); such a
// record is kept as it stands. `pending` holds the kept lines since the last
// line that the model took; `celSeen` tells whether a cel line was read yet.
struct CnfLineState {
    std::uint32_t lineNumber = 0;
    bool inSetBlock = false;
    std::int16_t setIndex = -1;
    std::uint32_t objectIndex = 0;
    std::vector<std::string> pending;
    // For each pending line: it begins with a blank and a position but stood
    // outside a set block (see CnfReader::placePending).
    std::vector<bool> pendingStray;
    bool celSeen = false;
};

// The result of a step that may end the run: ok; not ok with the message
// (CP932) the caller passes to the fatal exit; or not ok because the run
// ended at a question of the step, when there is nothing more to say.
struct StepResult {
    bool ok = true;
    std::string fatalMessage;
    bool runEnded = false;
    static StepResult success() { return {}; }
    static StepResult fatal(std::string message) { return {false, std::move(message)}; }
    static StepResult endedAtQuestion() { return {false, {}, true}; }
};

class CnfReader {
  public:
    CnfReader(SetModel& set, KissReport& report, DosFiles& files)
        : set_(set), report_(report), files_(files) {}

    // Where the lines go is also written to the index from now on (none: not at all).
    void setLineIndex(CnfLineIndex* index) { index_ = index; }

    // Fills the set from the named CNF; progress marks and messages go to the
    // report. A failure to find or open the file is returned for the fatal exit.
    StepResult read(std::string_view name);
    // Reads CNF bytes already in memory (the line loop and the linking pass).
    void readBytes(std::string_view bytes);

    // A '#' line (first byte '#'), with its line number: its messages go to
    // the report and its cel to the end of the left column; true when it gave a cel.
    bool parseCelLine(std::string_view line, std::uint32_t lineNumber);
    // A '$' line from start position 2, or a continuation line from 1: its
    // palette group and positions go to the set the state names.
    void parseSetLine(std::string_view line, int start, CnfLineState& state);
    // Every later cel with the object number of an earlier one joins its group.
    void linkSplitGroups();

    // The set index a '$' line after the given one fills (stops at 10, no set).
    static std::int16_t nextSetIndex(std::int16_t setIndex);

  private:
    // One line of the line loop.
    void readLine(std::string_view line, CnfLineState& state);
    // The kept lines read since the last line the model took go above the
    // cel just read, before the header, above a set's record or to the end
    // (`setArea`: among the set records).
    void placePending(CnfLineState& state, std::vector<std::string>& where, bool setArea = false);
    // The header lines '(', '%' and '['.
    void parseScreenSize(std::string_view line, std::uint32_t lineNumber);
    void parseKcfName(std::string_view line);
    void parseOuterColor(std::string_view line);
    // Each message as a line, in order; one that follows a line number has
    // the number directly in front of it.
    void reportFindings(std::uint32_t lineNumber, std::span<const KissMsg> messages);

    SetModel& set_;
    KissReport& report_;
    DosFiles& files_;
    CnfLineIndex* index_ = nullptr;
};

}  // namespace quillon
