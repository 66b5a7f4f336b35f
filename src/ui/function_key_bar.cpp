// The bottom row: display corner, the ten labels of a menu, the number-key mode letter.
#include "ui/function_key_bar.h"

#include <array>
#include <vector>

#include "platform/catalog/catalog.h"
#include "platform/machine/console_port.h"
#include "platform/machine/display_corner.h"
#include "state/editor_state.h"

namespace quillon {

namespace {

// Labels of the seven menus, F1 to F10 each. Every label is six display
// columns: a full-width character takes two, a half-width katakana one.
constexpr std::array<std::string_view, Menu::count* FunctionKeyBar::keys> kLabels = {
    // Menu 0: main
    " 終了 ",
    " SAVE ",
    " KISS ",
    " CEL  ",
    " MARK ",
    " JUMP ",
    "C位置 ",
    "S/P/- ",
    "S MEM ",
    "BLOCK ",
    // Menu 1: set-wide settings (after F3)
    "S size",
    " KCF  ",
    "最外色",
    "CNF名 ",
    "      ",
    "      ",
    "      ",
    "      ",
    "      ",
    "No整理",
    // Menu 2: cel settings (after F4)
    "Rename",
    "Delete",
    "Undel ",
    "S 分割",
    "B main",
    "FixVal",
    " ｺﾒﾝﾄ ",
    "      ",
    "      ",
    " 座標 ",
    // Menu 3: the set whose positions are edited (after F4, F10)
    "  ０  ",
    "  １  ",
    "  ２  ",
    "  ３  ",
    "  ４  ",
    "  ５  ",
    "  ６  ",
    "  ７  ",
    "  ８  ",
    "  ９  ",
    // Menu 4: jump and search (after F6)
    "  １  ",
    "  ２  ",
    "  ３  ",
    "  ４  ",
    "  ５  ",
    " 先頭 ",
    " 末尾 ",
    " 上へ ",
    " 下へ ",
    " 検索 ",
    // Menu 5: mark (after F5)
    "  １  ",
    "  ２  ",
    "  ３  ",
    "  ４  ",
    "  ５  ",
    "      ",
    "      ",
    "      ",
    "      ",
    "      ",
    // Menu 6: help pages
    " ｼｽﾃﾑ ",
    " KISS ",
    " CEL1 ",
    " CEL2 ",
    " ｶｰｿﾙ ",
    " 検索 ",
    "ﾌﾞﾛｯｸ ",
    "その他",
    "数字ｷｰ",
    " 入力 ",
};

// True for a menu 0-6 and a key 0-9.
bool validKey(int menu, int key) {
    return menu >= 0 && menu < Menu::count && key >= 0 && key < FunctionKeyBar::keys;
}

// Writes five labels from screen column x on, each reversed and followed by a normal blank.
void writeLabels(ConsolePort& console, int menu, int firstKey, int x) {
    console.moveCursor(x, 1);
    for (int key = firstKey; key < firstKey + 5; ++key) {
        console.setReverse(true);
        console.write(FunctionKeyBar::label(console.texts(), menu, key));
        console.setReverse(false);
        console.write(' ');
    }
}

}  // namespace

// The CP932 form of a label in the run's language; the table converted once a run.
const std::string& FunctionKeyBar::label(const Catalog& texts, int menu, int key) {
    static const std::string blank(6, ' ');
    if (!validKey(menu, key)) return blank;
    return texts.table("function key label", kLabels)[static_cast<std::size_t>(menu * keys + key)];
}

// The label as written in the source.
std::string_view FunctionKeyBar::utf8Label(int menu, int key) {
    if (!validKey(menu, key)) return {};
    return kLabels[static_cast<std::size_t>(menu * keys + key)];
}

// Every label as written in the source.
std::span<const std::string_view> FunctionKeyBar::utf8Labels() {
    return kLabels;
}

// Redraws row 25: the corner indicator, the labels at 5-38 and 43-76, the mode letter at 41.
void FunctionKeyBar::draw(int menu) {
    console_.setWindow(1, 25, 80, 25);
    console_.setReverse(false);
    console_.clearWindow();
    console_.moveCursor(1, 1);
    static constexpr std::array<std::string_view, 4> corners = {"LU", "RU", "LL", "RL"};
    if (DisplayCorner::isCorner(state_.displayCorner)) {
        console_.write(
            corners[static_cast<std::size_t>(state_.displayCorner - DisplayCorner::upperLeft)]);
    }
    if (menu >= 0 && menu < Menu::count) {
        writeLabels(console_, menu, 0, 5);
        writeLabels(console_, menu, 5, 43);
    }
    console_.moveCursor(41, 1);
    static constexpr std::array<std::string_view, 3> modes = {"S", "P", "-"};
    const auto mode = static_cast<std::size_t>(state_.numberKeyMode);
    if (mode >= 1 && mode <= modes.size()) console_.write(modes[mode - 1]);
}

}  // namespace quillon
