// The four corners of the graphics screen a cel is shown at, and the order they take in turn.
#pragma once

namespace quillon {

// 1 LU, 2 RU, 3 LL, 4 RL.
namespace DisplayCorner {
inline constexpr int upperLeft = 1;
inline constexpr int upperRight = 2;
inline constexpr int lowerLeft = 3;
inline constexpr int lowerRight = 4;
// The corner a run starts with, for new pictures and for the one shown.
inline constexpr int initial = lowerRight;
// True for one of the four corners.
inline bool isCorner(int corner) {
    return corner >= upperLeft && corner <= lowerRight;
}
// LU -> RU -> LL -> RL -> LU.
inline int next(int corner) {
    return corner >= lowerRight ? upperLeft : corner + 1;
}
}  // namespace DisplayCorner

}  // namespace quillon
