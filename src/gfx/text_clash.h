// Whether text on the screen stands over graphics of nearly its own colour, where it is hard to
// read.
#pragma once

namespace quillon {

class GraphicsPort;
class TextScreen;

// True when some cell that shows a character (not a blank, not reversed) in
// a light colour (green, cyan, magenta, yellow, white) has a pixel of the
// graphics beneath it within 64 of that colour in every channel, as the
// frame shows the graphics: the case in which the frame draws an outline
// round the glyph, and the editor points to DEL.
bool textClashesWithGraphics(const TextScreen& text, const GraphicsPort& graphics);

}  // namespace quillon
