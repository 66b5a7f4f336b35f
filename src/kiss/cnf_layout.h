// The layout of a CNF as written: header, cel lines and set records, lines ending with CR LF.
#pragma once

#include <string>
#include <string_view>

namespace quillon {

struct CelEntry;
class SetModel;

namespace cnf_layout {

// A line end of the file.
inline constexpr std::string_view lineEnd = "\r\n";
// Set records are broken so that no line reaches this many characters.
inline constexpr std::size_t lineLimit = 80;

// ";" and 39 times "-=": the first and third line of the file.
std::string ruleLine();

// The whole file for the left column of the set, its header values,
// palette groups and positions, named after `outputName`.
std::string fileText(const SetModel& set, std::string_view outputName);

// The file a save writes: fileText, an empty screen size written as the
// default size. The set itself stays as it is.
std::string savedFileText(const SetModel& set, std::string_view outputName);

// One cel line (without its line end): ";" for a deleted cel, "#", number,
// "." and fix value when not 0, TAB, name filled to 12, the palette file
// choice " *n" when the cel has one, " : ", set flags, ";" and comment.
std::string celLine(const CelEntry& cel);

// One set record with its line ends.
std::string setRecord(const SetModel& set, int setIndex);

// A position as the token the reader takes back: "x,y" (either with a minus
// sign), "*" and a token the reader kept as it stood (",,", "286,") stay as
// they are; of another text its digits, commas, minus signs and asterisks
// when they form a position, else "*".
std::string positionToken(std::string_view position);

// A palette group as the digits the reader takes back (a group text with
// other bytes would make the reader take the whole position list wrongly).
std::string paletteGroupToken(std::string_view group);

}  // namespace cnf_layout
}  // namespace quillon
