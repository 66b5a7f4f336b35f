// The bottom row: display corner, the ten labels of a menu, the number-key mode letter.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "ui/key_binding.h"

namespace quillon {

class Catalog;
class ConsolePort;
struct EditorState;

// The labels of F1-F10 on the bar of one menu: each the label the menu's key
// table holds on that key's row (UTF-8, as written in the source), none (a
// blank) for a key the menu does not bind.
using BarLabels = std::array<const std::string_view*, 10>;

// The labels of a key table's F1-F10 rows; the first labelled row of a key counts.
template <class Context>
BarLabels barLabels(std::span<const KeyBinding<Context>> table) {
    BarLabels labels{};
    for (const KeyBinding<Context>& b : table) {
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (b.key == fn(static_cast<int>(k) + 1) && !b.label.empty() && labels[k] == nullptr)
                labels[k] = &b.label;
        }
    }
    return labels;
}
template <class Context, std::size_t N>
BarLabels barLabels(const KeyBinding<Context> (&table)[N]) {
    return barLabels(std::span<const KeyBinding<Context>>(table));
}

class FunctionKeyBar {
  public:
    // `mainLevel`: the labels of the main level, which the editing screen shows.
    FunctionKeyBar(ConsolePort& console, const EditorState& state, const BarLabels& mainLevel)
        : console_(console), state_(state), main_(mainLevel) {}

    // Redraws row 25 with the labels of a menu.
    void draw(const BarLabels& labels);
    // Redraws row 25 with the main level's labels.
    void drawMain() { draw(main_); }
    // A label (6 cells, in CP932) in the run's language; six blanks for none.
    static const std::string& label(const Catalog& texts, const std::string_view* source);
    static constexpr int keys = 10;

  private:
    ConsolePort& console_;
    const EditorState& state_;
    BarLabels main_;
};

}  // namespace quillon
