// The bottom row: display corner, the ten labels of a menu, the number-key mode letter.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quillon {

class Catalog;
class ConsolePort;
struct EditorState;

// Menus of the bar.
namespace Menu {
inline constexpr int main = 0;
inline constexpr int kissSettings = 1;
inline constexpr int celSettings = 2;
inline constexpr int positionSet = 3;
inline constexpr int jump = 4;
inline constexpr int mark = 5;
inline constexpr int help = 6;
inline constexpr int count = 7;
}  // namespace Menu

class FunctionKeyBar {
  public:
    FunctionKeyBar(ConsolePort& console, const EditorState& state)
        : console_(console), state_(state) {}

    // Redraws row 25 for menu 0-6.
    void draw(int menu);
    // The label (6 cells, in CP932) of key 0-9 of a menu in the run's language.
    static const std::string& label(const Catalog& texts, int menu, int key);
    // The same label as written in the source (UTF-8); empty out of range.
    static std::string_view utf8Label(int menu, int key);
    // Every label as written in the source, menu by menu.
    static std::span<const std::string_view> utf8Labels();
    static constexpr int keys = 10;

  private:
    ConsolePort& console_;
    const EditorState& state_;
};

}  // namespace quillon
