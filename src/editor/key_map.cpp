// The editor's key map as data: constant tables from key to command, one per menu.
#include "editor/key_map.h"

#include "editor/block_commands.h"
#include "editor/cel_commands.h"
#include "editor/cursor_commands.h"
#include "editor/display_commands.h"
#include "editor/main_commands.h"
#include "editor/mark_commands.h"
#include "editor/menus.h"
#include "editor/position_commands.h"
#include "editor/search_commands.h"
#include "editor/settings_commands.h"

namespace quillon {

namespace {

// An ordinary key: one byte.
constexpr Key plain(int byte) {
    return Key::byte(static_cast<std::uint8_t>(byte));
}
// A special key.
constexpr Key special(int code) {
    return Key::special(static_cast<std::uint8_t>(code));
}
// Function key F1-F10 and SHIFT+F1-F10.
constexpr Key fn(int n) {
    return special(KeyCode::f1 + n - 1);
}
constexpr Key shiftFn(int n) {
    return special(KeyCode::shiftF1 + n - 1);
}
// CTRL+letter.
constexpr Key ctrl(char letter) {
    return plain(ControlKey::ctrl(letter));
}

// clang-format off
// The main level. One line per command, with every key that runs it.
constexpr KeyBinding kMain[] = {
    // Cel display.
    {plain(ControlKey::returnKey), showCursorCel},
    // Block mode and block moves.
    {plain(ControlKey::tabKey), toggleBlockMode},
    {plain('M'), moveBlock}, {plain('m'), moveBlock},
    // Cel commands; "=", "-", "+", "/" and "*" are also keys of the numeric keypad.
    {plain(' '), editComment}, {plain('C'), editComment},
    {plain('c'), editComment}, {plain('='), editComment},
    {plain('R'), renameCel}, {plain('r'), renameCel},
    {plain('D'), deleteCel}, {plain('d'), deleteCel}, {plain('-'), deleteCel},
    {plain('U'), undeleteCel}, {plain('u'), undeleteCel}, {plain('+'), undeleteCel},
    {plain('S'), splitCel}, {plain('s'), splitCel}, {plain('/'), splitCel},
    {plain('B'), unsplitCel}, {plain('b'), unsplitCel}, {plain('*'), unsplitCel},
    {plain('F'), editFixValue}, {plain('f'), editFixValue},
    // Digits: by the number-key mode.
    {plain('0'), digitKey, 0}, {plain('1'), digitKey, 1}, {plain('2'), digitKey, 2},
    {plain('3'), digitKey, 3}, {plain('4'), digitKey, 4}, {plain('5'), digitKey, 5},
    {plain('6'), digitKey, 6}, {plain('7'), digitKey, 7}, {plain('8'), digitKey, 8},
    {plain('9'), digitKey, 9},
    // Cursor, columns and marks.
    {ctrl('A'), activateLeftColumn}, {special(KeyCode::left), activateLeftColumn},
    {ctrl('F'), activateRightColumn}, {special(KeyCode::right), activateRightColumn},
    {ctrl('E'), cursorUp}, {special(KeyCode::up), cursorUp},
    {ctrl('X'), cursorDown}, {special(KeyCode::down), cursorDown},
    {ctrl('R'), pageUp},
    {ctrl('C'), pageDown},
    {ctrl('W'), cursorToFirst},
    {ctrl('Z'), cursorToLast},
    {special(KeyCode::rollUp), cursorRowUp},
    {special(KeyCode::rollDown), cursorRowDown},
    {ctrl('K'), rememberByCtrlK},
    {ctrl('Q'), jumpByCtrlQ},
    // "," and "." of the keypad do nothing.
    {plain(','), doNothing}, {plain('.'), doNothing},
    // Function keys; of the shifted ones only SHIFT+F9 does something.
    {fn(1), quitEditor},
    {fn(2), saveCnf},
    {fn(3), kissMenu},
    {fn(4), celMenu},
    {fn(5), markMenu},
    {fn(6), jumpMode},
    {fn(7), nextDisplayCorner},
    {fn(8), nextNumberKeyMode}, {special(KeyCode::shiftHomeClr), nextNumberKeyMode},
    {fn(9), setMemoryToCel},
    {fn(10), toggleBlockMode},
    {shiftFn(9), celToSetMemory},
    // Screen control and help.
    {special(KeyCode::ins), toggleBrightness},
    {special(KeyCode::del), nextTextColor},
    {special(KeyCode::homeClr), resetScreen},
    {special(KeyCode::help), showHelp},
};

// F3, menu 1: set-wide settings.
constexpr KeyBinding kKissMenu[] = {
    {fn(1), editScreenSize},
    {fn(2), editKcfFile},
    {fn(3), editOuterColor},
    {fn(4), editOutputCnfName},
    {fn(10), renumberCommand},
};

// F4, menu 2: the cursor cel.
constexpr KeyBinding kCelMenu[] = {
    {fn(1), renameCel},
    {fn(2), deleteCel},
    {fn(3), undeleteCel},
    {fn(4), splitCel},
    {fn(5), unsplitCel},
    {fn(6), editFixValue},
    {fn(7), editComment},
    {fn(10), editPositions},
};

// F4 then F10, menu 3: F1-F10 stand for the sets 0-9.
constexpr KeyBinding kPositionMenu[] = {
    {fn(1), editPositionInSet, 0}, {fn(2), editPositionInSet, 1}, {fn(3), editPositionInSet, 2},
    {fn(4), editPositionInSet, 3}, {fn(5), editPositionInSet, 4}, {fn(6), editPositionInSet, 5},
    {fn(7), editPositionInSet, 6}, {fn(8), editPositionInSet, 7}, {fn(9), editPositionInSet, 8},
    {fn(10), editPositionInSet, 9},
};

// F5, menu 5: a digit or a function key names the mark.
constexpr KeyBinding kMarkMenu[] = {
    {plain('1'), rememberMark, 1}, {fn(1), rememberMark, 1},
    {plain('2'), rememberMark, 2}, {fn(2), rememberMark, 2},
    {plain('3'), rememberMark, 3}, {fn(3), rememberMark, 3},
    {plain('4'), rememberMark, 4}, {fn(4), rememberMark, 4},
    {plain('5'), rememberMark, 5}, {fn(5), rememberMark, 5},
};

// F6, menu 4, until ESC.
constexpr KeyBinding kJumpMode[] = {
    {plain('1'), jumpToMark, 1}, {fn(1), jumpToMark, 1},
    {plain('2'), jumpToMark, 2}, {fn(2), jumpToMark, 2},
    {plain('3'), jumpToMark, 3}, {fn(3), jumpToMark, 3},
    {plain('4'), jumpToMark, 4}, {fn(4), jumpToMark, 4},
    {plain('5'), jumpToMark, 5}, {fn(5), jumpToMark, 5},
    {fn(6), cursorToFirst},
    {fn(7), cursorToLast},
    {fn(8), searchUp}, {special(KeyCode::up), searchUp},
    {fn(9), searchDown}, {special(KeyCode::down), searchDown},
    {fn(10), enterKeyword},
};
// clang-format on

}  // namespace

// A linear look-up: the tables are short and a key press is rare.
const KeyBinding* findBinding(std::span<const KeyBinding> table, Key key) {
    for (const KeyBinding& b : table) {
        if (b.key == key) return &b;
    }
    return nullptr;
}

std::span<const KeyBinding> mainKeyMap() {
    return kMain;
}
std::span<const KeyBinding> kissMenuKeys() {
    return kKissMenu;
}
std::span<const KeyBinding> celMenuKeys() {
    return kCelMenu;
}
std::span<const KeyBinding> positionMenuKeys() {
    return kPositionMenu;
}
std::span<const KeyBinding> markMenuKeys() {
    return kMarkMenu;
}
std::span<const KeyBinding> jumpModeKeys() {
    return kJumpMode;
}

}  // namespace quillon
