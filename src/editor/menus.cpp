// The function-key menus: F3, F4 and F5 take one key; the F6 jump mode takes keys until ESC.
#include "editor/menus.h"

#include "editor/cel_commands.h"
#include "editor/cursor_commands.h"
#include "editor/editor_context.h"
#include "editor/editor_messages.h"
#include "editor/field_edit.h"
#include "editor/mark_commands.h"
#include "editor/position_commands.h"
#include "editor/search_commands.h"
#include "editor/settings_commands.h"
#include "ui/key_mode.h"
#include "ui/screen.h"
#include "ui/screen_fields.h"

namespace quillon {

namespace {

// clang-format off
// F3, menu 1: set-wide settings.
constexpr KeyBinding<Editor> kKissMenu[] = {
    {fn(1), editField, fieldArg(Field::screenSize), "S size"},
    {fn(2), editField, fieldArg(Field::kcfName), " KCF  "},
    {fn(3), editField, fieldArg(Field::outerColor), "最外色"},
    {fn(4), editField, fieldArg(Field::cnfName), "CNF名 "},
    {fn(10), renumberCommand, 0, "No整理"},
};

// F4, menu 2: the cursor cel.
constexpr KeyBinding<Editor> kCelMenu[] = {
    {fn(1), editField, fieldArg(Field::celName), "Rename"},
    {fn(2), deleteCel, 0, "Delete"},
    {fn(3), undeleteCel, 0, "Undel "},
    {fn(4), splitCel, 0, "S 分割"},
    {fn(5), unsplitCel, 0, "B main"},
    {fn(6), editFixValue, 0, "FixVal"},
    {fn(7), editField, fieldArg(Field::comment), " ｺﾒﾝﾄ "},
    {fn(10), editPositions, 0, " 座標 "},
};

// F5, menu 5: a digit or a function key names the mark.
constexpr KeyBinding<Editor> kMarkMenu[] = {
    {plain('1'), rememberMark, 1}, {fn(1), rememberMark, 1, "  １  "},
    {plain('2'), rememberMark, 2}, {fn(2), rememberMark, 2, "  ２  "},
    {plain('3'), rememberMark, 3}, {fn(3), rememberMark, 3, "  ３  "},
    {plain('4'), rememberMark, 4}, {fn(4), rememberMark, 4, "  ４  "},
    {plain('5'), rememberMark, 5}, {fn(5), rememberMark, 5, "  ５  "},
};

// F6, menu 4, until ESC.
constexpr KeyBinding<Editor> kJumpMode[] = {
    {plain('1'), jumpToMark, 1}, {fn(1), jumpToMark, 1, "  １  "},
    {plain('2'), jumpToMark, 2}, {fn(2), jumpToMark, 2, "  ２  "},
    {plain('3'), jumpToMark, 3}, {fn(3), jumpToMark, 3, "  ３  "},
    {plain('4'), jumpToMark, 4}, {fn(4), jumpToMark, 4, "  ４  "},
    {plain('5'), jumpToMark, 5}, {fn(5), jumpToMark, 5, "  ５  "},
    {fn(6), cursorToFirst, 0, " 先頭 "},
    {fn(7), cursorToLast, 0, " 末尾 "},
    {fn(8), searchUp, 0, " 上へ "}, {special(KeyCode::up), searchUp},
    {fn(9), searchDown, 0, " 下へ "}, {special(KeyCode::down), searchDown},
    {fn(10), enterKeyword, 0, " 検索 "},
};
// clang-format on

// Leaving a menu: the bar shows the main menu again.
void mainBar(Editor& ed) {
    ed.screen.bar.drawMain();
}

// Leaving a menu that showed a prompt: the main menu and a cleared message line.
void mainBarAndNoMessage(Editor& ed) {
    mainBar(ed);
    ed.clearMessage();
}

constexpr KeyMode<Editor> kKissMode{kKissMenu, ModeLength::oneKey,
                                    [](Editor& ed) { ed.screen.bar.draw(barLabels(kKissMenu)); },
                                    mainBar};
constexpr KeyMode<Editor> kCelMode{kCelMenu, ModeLength::oneKey,
                                   [](Editor& ed) { ed.screen.bar.draw(barLabels(kCelMenu)); },
                                   mainBarAndNoMessage};
constexpr KeyMode<Editor> kMarkMode{kMarkMenu, ModeLength::oneKey,
                                    [](Editor& ed) {
                                        ed.screen.bar.draw(barLabels(kMarkMenu));
                                        ed.tell(edMsg(ed.console.texts(), EdMsg::markPrompt));
                                    },
                                    mainBarAndNoMessage};
constexpr KeyMode<Editor> kJumpModeKeys{kJumpMode, ModeLength::untilExit,
                                        [](Editor& ed) {
                                            ed.screen.bar.draw(barLabels(kJumpMode));
                                            ed.tell(edMsg(ed.console.texts(), EdMsg::jumpPrompt));
                                        },
                                        mainBarAndNoMessage};

}  // namespace

void kissMenu(Editor& ed, int) {
    runKeyMode(ed, kKissMode);
}

void celMenu(Editor& ed, int) {
    runKeyMode(ed, kCelMode);
}

void markMenu(Editor& ed, int) {
    runKeyMode(ed, kMarkMode);
}

// Each bar as its menu's table labels it.
BarLabels kissMenuBar() {
    return barLabels(kKissMenu);
}
BarLabels celMenuBar() {
    return barLabels(kCelMenu);
}
BarLabels markMenuBar() {
    return barLabels(kMarkMenu);
}
BarLabels jumpModeBar() {
    return barLabels(kJumpMode);
}

// Keys that the mode does not know are ignored; ESC ends it.
void jumpMode(Editor& ed, int) {
    runKeyMode(ed, kJumpModeKeys);
}

}  // namespace quillon
