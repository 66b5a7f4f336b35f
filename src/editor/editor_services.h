// What the editor works on: the services of one run, owned by the program and handed in.
#pragma once

#include <string_view>

namespace quillon {

class CelRenderer;
class CnfWriter;
class ConsolePort;
class DosFiles;
class GraphicsPort;
class ImageDecoder;
class PaletteBank;
class PictureScreen;
class Screen;
class SetModel;
struct EditorState;

// Everything the editor works on, owned by the program for the run.
struct EditorServices {
    ConsolePort& console;
    GraphicsPort& graphics;
    DosFiles& files;
    SetModel& set;
    EditorState& state;
    Screen& screen;
    PaletteBank& palette;
    CelRenderer& renderer;
    CnfWriter& writer;
    PictureScreen& pictures;
    std::string_view startNotice = {};  // said on the message line once the first screen stands
    ImageDecoder* images = nullptr;     // the decoders of image cels, for the set view
};

}  // namespace quillon
