// The editor: set-up, then the main level's mode, whose keys run commands until quit.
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

// How the editor ended: the user confirmed quit (the caller runs the quit
// procedure), or the run ended underneath it (key script used up, STOP).
enum class EditorExit { quit, runEnded };

// Sets up the editor state, draws the screen, loads the palette and loops.
EditorExit runEditor(EditorServices& services);

}  // namespace quillon
