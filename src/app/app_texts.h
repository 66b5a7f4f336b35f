// The start-up's own texts: banner, usage text and the messages of the entry and the exits.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

class Catalog;

// Messages written by the program entry and the quit procedure.
enum class AppMsg {
    driverError,      // the graphics driver could not be started
    badParameter,     // a third file name on the command line
    noCnfFound,       // Edit mode without any CNF in the current directory
    searchingCels,    // progress text before the directory scan
    readingSuffix,    // written after the CNF name before the reader runs
    savePrompt,       // the question of the quit procedure
    defaultCnfName,   // the output name when none is given
    noCnfHere,        // start-up: the folder holds no CNF, but a file a save left
    readQuestion,     // after a file's name: whether to read it
    leftBehind,       // after a file's name: a save of an earlier run left it beside the CNF
    cnfNameUnusable,  // start-up: the folder's only CNF has a name the program cannot hold
    deleteChoice,     // after the read question of a left file: D deletes it
    deletedSuffix,    // after a left file's name: it was deleted
    count
};

// The message in the run's language, in CP932 (the table converted once a run).
const std::string& appMsg(const Catalog& texts, AppMsg m);
// The readable UTF-8 table of the messages, in AppMsg order.
std::span<const std::string_view> appMsgUtf8();

// The usage text in the run's language, one entry per line (without line breaks), in CP932.
const std::vector<std::string>& usageLines(const Catalog& texts);
std::span<const std::string_view> usageLinesUtf8();

// The banner's two lines (without line breaks); pure ASCII.
std::string_view bannerTitle();
std::string_view bannerDate();

}  // namespace quillon
