// Key scripts: the UTF-8 notation of key presses that drives a headless run, and its way back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/key_code.h"

namespace quillon {

// One item of a script: a keystroke (the keys one key press queues: one
// byte, the two bytes of a CP932 double-byte character, or one special key),
// or a marker asking for the dumps at that point.
struct KeyScriptItem {
    enum class Kind { keystroke, dump };
    Kind kind = Kind::keystroke;
    std::vector<Key> events;
    bool operator==(const KeyScriptItem&) const = default;
};

struct KeyScript {
    std::vector<KeyScriptItem> items;
};

// Parses a script. Characters are typed as they stand (converted to CP932; a
// character without a CP932 form is dropped); CR and LF are ignored; <NAME>
// is one key: RET ESC TAB BS SPC F1-F10 S-F1-S-F10 UP DOWN LEFT RIGHT ROLLUP
// ROLLDOWN INS DEL HOME S-HOME HELP S-UP S-DOWN S-LEFT S-RIGHT C-a-C-z, lt (a literal "<"), 0xNN
// (the byte NN, in hexadecimal), CLOSE (the window's close request), CLICK x,y and DRAG x1,y1 x2,y2
// (the mouse in the set view, at pixels of the set picture) and dump. Names are matched without
// regard to case. An unknown name or a "<" without its ">" on the same line is an error: false,
// with `error` naming the line and column (both from 1) of the "<".
bool parseKeyScript(std::string_view utf8, KeyScript& script, std::string& error);

// The notation of one key: printable ASCII as itself, other bytes and
// the special keys by name (a byte of a double-byte character as <0xNN>).
std::string formatKey(const Key& key);

// The notation of one keystroke; a double-byte character as the character itself.
std::string formatKeystroke(const std::vector<Key>& events);

// The notation of a whole script (the inverse of parseKeyScript).
std::string formatKeyScript(const KeyScript& script);

}  // namespace quillon
