// Reads a KiSS cel image and draws it straight into the four graphics planes at a corner.
#pragma once

#include <cstdint>
#include <string_view>

namespace quillon {

class ConsolePort;
class DosFiles;
class GraphicsPort;

// 1 LU, 2 RU, 3 LL, 4 RL.
namespace DisplayCorner {
inline constexpr int upperLeft = 1;
inline constexpr int upperRight = 2;
inline constexpr int lowerLeft = 3;
inline constexpr int lowerRight = 4;
// LU -> RU -> LL -> RL -> LU.
inline int next(int corner) {
    return corner >= 4 ? 1 : corner + 1;
}
}  // namespace DisplayCorner

class CelRenderer {
  public:
    struct BytePos {
        std::uint16_t column = 0;  // byte column 0-79
        std::uint16_t line = 0;    // line 0-399
    };

    CelRenderer(GraphicsPort& graphics, ConsolePort& console, DosFiles& files)
        : graphics_(graphics), console_(console), files_(files) {}

    // Draws the cel at the corner; 0, the open's error code, or 100 when the file ends early.
    int draw(std::string_view fileName, int corner);
    // Moves the drawn cel by copying plane memory; 10 for a cel wider than 320.
    int moveTo(int corner);
    // Wipes the drawn cel's rectangle.
    int clear();

    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint8_t rowBytes = 0;
    BytePos origin;
    BytePos moveTarget;

  private:
    void writeSizeText();

    GraphicsPort& graphics_;
    ConsolePort& console_;
    DosFiles& files_;
};

}  // namespace quillon
