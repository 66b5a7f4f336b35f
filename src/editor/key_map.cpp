// The editor's key map at the main level as data: a constant table from key to command.
#include "editor/key_map.h"

#include "editor/block_commands.h"
#include "editor/cel_commands.h"
#include "editor/cursor_commands.h"
#include "editor/display_commands.h"
#include "editor/field_edit.h"
#include "editor/main_commands.h"
#include "editor/mark_commands.h"
#include "editor/menus.h"
#include "editor/palette_file_command.h"
#include "editor/position_commands.h"
#include "editor/set_view.h"
#include "editor/undo_commands.h"
#include "ui/help_pages.h"
#include "ui/screen_fields.h"

namespace quillon {

namespace {

constexpr int kComment = fieldArg(Field::comment);
constexpr int kCelName = fieldArg(Field::celName);

// clang-format off
// The main level. One line per command, with every key that runs it.
constexpr KeyBinding<Editor> kMain[] = {
    // Cel display.
    {plain(ControlKey::returnKey), showCursorCel},
    // Block mode and block moves.
    {plain(ControlKey::tabKey), toggleBlockMode},
    {plain('M'), moveBlock}, {plain('m'), moveBlock},
    // Cel commands; "=", "-", "+", "/" and "*" are also keys of the numeric keypad.
    {plain(' '), editField, kComment}, {plain('C'), editField, kComment},
    {plain('c'), editField, kComment}, {plain('='), editField, kComment},
    {plain('R'), editField, kCelName}, {plain('r'), editField, kCelName},
    {plain('D'), deleteCel}, {plain('d'), deleteCel}, {plain('-'), deleteCel},
    {plain('U'), undeleteCel}, {plain('u'), undeleteCel}, {plain('+'), undeleteCel},
    {plain('S'), splitCel}, {plain('s'), splitCel}, {plain('/'), splitCel},
    {plain('B'), unsplitCel}, {plain('b'), unsplitCel}, {plain('*'), unsplitCel},
    {plain('F'), editFixValue}, {plain('f'), editFixValue},
    {plain('K'), nextPaletteFile}, {plain('k'), nextPaletteFile},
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
    // The run's history of changes.
    {ctrl('U'), undoEdit},
    {ctrl('O'), redoEdit},
    // "," and "." of the keypad do nothing.
    {plain(','), doNothing}, {plain('.'), doNothing},
    // Function keys with their labels; of the shifted ones only SHIFT+F9 does something.
    {fn(1), quitEditor, 0, " 終了 "},
    {fn(2), saveCnf, 0, " SAVE "},
    {fn(3), kissMenu, 0, " KISS "},
    {fn(4), celMenu, 0, " CEL  "},
    {fn(5), markMenu, 0, " MARK "},
    {fn(6), jumpMode, 0, " JUMP "},
    {fn(7), nextDisplayCorner, 0, "C位置 "},
    {fn(8), nextNumberKeyMode, 0, "S/P/- "}, {special(KeyCode::shiftHomeClr), nextNumberKeyMode},
    {fn(9), setMemoryToCel, 0, "S MEM "},
    {fn(10), toggleBlockMode, 0, "BLOCK "},
    {shiftFn(9), celToSetMemory},
    // Screen control and help.
    {special(KeyCode::ins), toggleBrightness},
    {special(KeyCode::del), nextTextColor},
    {special(KeyCode::homeClr), resetScreen},
    {special(KeyCode::help), showHelp},
    // The set view.
    {ctrl('V'), showSetView},
};
// clang-format on

}  // namespace

std::span<const KeyBinding<Editor>> mainKeyMap() {
    return kMain;
}

BarLabels mainBar() {
    return barLabels(kMain);
}

// In the order of the menus' numbers of old.
std::vector<BarLabels> everyMenuBar() {
    return {mainBar(),     kissMenuBar(), celMenuBar(),    positionSetBar(),
            jumpModeBar(), markMenuBar(), HelpPages::bar()};
}

}  // namespace quillon
