// Cel display on the graphics screen, and the palette, brightness and text colour.
#pragma once

#include <string>

namespace quillon {

class Editor;
struct CelSize;

// " : W x H pixcel": the size written after the message of a cel shown.
std::string celSizeText(CelSize size);

// RET: draws the cursor cel at the default corner, or sends the cel on screen
// to the next corner.
void showCursorCel(Editor& ed, int arg);
// F7: the corner for new pictures, LU -> RU -> LL -> RL -> LU.
void nextDisplayCorner(Editor& ed, int arg);
// Digit `arg` in "P" mode: the graphics screen shows palette group arg.
void showPaletteGroup(Editor& ed, int arg);
// INS: full or half brightness.
void toggleBrightness(Editor& ed, int arg);
// DEL: the text screen redrawn in the next text colour (15, 14, ..., 0, 15).
void nextTextColor(Editor& ed, int arg);
// HOME/CLR: the graphics screen wiped, the text screen redrawn.
void resetScreen(Editor& ed, int arg);

}  // namespace quillon
