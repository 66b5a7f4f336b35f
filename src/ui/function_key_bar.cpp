// The bottom row: display corner, the ten labels of a menu, the number-key mode letter.
#include "ui/function_key_bar.h"

#include <array>

#include "platform/catalog/catalog.h"
#include "platform/machine/console_port.h"
#include "platform/machine/display_corner.h"
#include "state/editor_state.h"

namespace quillon {

namespace {

// Writes five labels from screen column x on, each reversed and followed by a normal blank.
void writeLabels(ConsolePort& console, const BarLabels& labels, std::size_t firstKey, int x) {
    console.moveCursor(x, 1);
    for (std::size_t key = firstKey; key < firstKey + 5; ++key) {
        console.setReverse(true);
        console.write(FunctionKeyBar::label(console.texts(), labels[key]));
        console.setReverse(false);
        console.write(' ');
    }
}

}  // namespace

// The CP932 form of a label in the run's language; each label converted once a run.
const std::string& FunctionKeyBar::label(const Catalog& texts, const std::string_view* source) {
    static const std::string blank(6, ' ');
    if (source == nullptr) return blank;
    return texts.table("function key label", std::span<const std::string_view>(source, 1))[0];
}

// Redraws row 25: the corner indicator, the labels at 5-38 and 43-76, the mode letter at 41.
void FunctionKeyBar::draw(const BarLabels& labels) {
    console_.setWindow(1, 25, 80, 25);
    console_.setReverse(false);
    console_.clearWindow();
    console_.moveCursor(1, 1);
    static constexpr std::array<std::string_view, 4> corners = {"LU", "RU", "LL", "RL"};
    if (DisplayCorner::isCorner(state_.displayCorner)) {
        console_.write(
            corners[static_cast<std::size_t>(state_.displayCorner - DisplayCorner::upperLeft)]);
    }
    writeLabels(console_, labels, 0, 5);
    writeLabels(console_, labels, 5, 43);
    console_.moveCursor(41, 1);
    static constexpr std::array<std::string_view, 3> modes = {"S", "P", "-"};
    const auto mode = static_cast<std::size_t>(state_.numberKeyMode);
    if (mode >= 1 && mode <= modes.size()) console_.write(modes[mode - 1]);
}

}  // namespace quillon
