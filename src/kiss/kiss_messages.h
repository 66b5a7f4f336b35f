// The messages of the CNF reader, the CNF writer and the directory scan.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillon {

class Catalog;

// Messages of the set's files, in table order.
enum class KissMsg {
    noInputCnf,        // the CNF to read does not exist
    fileError,         // the CNF to read cannot be opened
    syntaxError,       // after a line number: a line of the CNF is wrong
    screenSizeOpen,    // a '(' line without ')'
    badObjectNo,       // a '#' line without a digit after the '#'
    lineIgnored,       // after a line number: the line gives no cel
    badFixValue,       // a '.' in a '#' line followed by something other than a digit
    fixValueZero,      // the fix value of that line becomes 0
    notChanged,        // save refused: nothing changed
    cannotWrite,       // the CNF could not be written
    noCels,            // the directory holds no cel
    tooManyCels,       // more cels than a set may have
    writeAndEnd,       // after the output name: the question at the cel limit
    aborted,           // the scan ends the run
    controlNames,      // before a count: cel files left out for a control byte in their names
    controlNamesEnd,   // after that count
    renamesUndone,     // a run ending unsaved gave the renamed files their names back
    renamesNotUndone,  // ... and could not give back every one
    count
};

// The message is shown after the number of the CNF line it is about, on
// the same line (syntaxError, lineIgnored); the others stand alone.
bool followsLineNumber(KissMsg m);
// The message in the run's language, in CP932 (the table converted once a run).
const std::string& kissMsg(const Catalog& texts, KissMsg m);
// The readable UTF-8 table, in KissMsg order.
std::span<const std::string_view> kissMsgUtf8();

}  // namespace quillon
