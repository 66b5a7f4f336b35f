// The program: the one owner of every subsystem's state for a run, and its start-up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/console_report.h"
#include "app/image_loader.h"
#include "editor/set_view.h"
#include "gfx/cel_renderer.h"
#include "gfx/palette_bank.h"
#include "kiss/cnf_writer.h"
#include "kiss/set_model.h"
#include "kiss/start_options.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/console_port.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/input_source.h"
#include "platform/machine/picture_screen.h"
#include "platform/machine/run_control.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {

struct CommandLine;
struct StepResult;

// Everything a run works on is a member here and is handed to the others by
// reference, so a test can run many whole programs in one process. The
// current directory is the base directory given to the constructor.
class Program {
  public:
    explicit Program(std::string baseDirectory, InputSource* input = nullptr);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Where keys come from (a front end); without one the first key read ends
    // the run as a used-up key script would.
    void setInputSource(InputSource* input) { console_.setInputSource(input); }
    // The language of the run's texts ("ja", the program's own, or a language
    // the program carries a catalog of); false, and Japanese, for another.
    bool setLanguage(std::string_view language) {
        return console_.catalog().loadLanguage(language);
    }
    // Whether a set's archive whose folder exists is unpacked afresh (--unpack-again).
    void setUnpackAgain(bool again) { unpackAgain_ = again; }

    // Runs the system on its command-line words (already without the
    // platform's "--" words, as the platform gives them: UTF-8 or raw bytes)
    // and returns the exit code.
    int run(const std::vector<std::string>& systemArgs);

    RunControl& runControl() { return run_; }
    ConsolePort& console() { return console_; }
    GraphicsPort& graphics() { return graphics_; }
    DosFiles& files() { return files_; }
    SetModel& set() { return set_; }
    const StartOptions& startOptions() const { return options_; }
    EditorState& editorState() { return state_; }
    PictureScreen& pictures() { return pictures_; }
    ImageDecoder& images() { return images_; }

  private:
    // The steps of the start-up. Each says whether the run goes on: one that
    // stops the start has ended the run (a fatal exit, or the end met at a
    // question), so no step after it is taken.
    //
    // Up to the parsing of the command line: the screen, the set, the
    // graphics screen and the banner.
    bool prepare();
    // The command line parsed and taken in (its switches, the set's archive
    // unpacked); none when the run ended.
    std::optional<CommandLine> startLine(const std::vector<std::string>& systemArgs);
    // The mode dispatch: fills the set once.
    bool fillSet(const CommandLine& line);
    // Reads the CNF named on the command line, or a leftover of it taken in its place.
    bool readNamedCnf();
    // Reads the folder's CNF or a leftover taken in its place; without either
    // builds a new set (in the mode that may).
    bool readFoundCnf(RunMode mode);
    // Reads the set's input CNF after writing its name and the progress text.
    bool readCnf();
    // Builds a new set from the cels after writing the progress text.
    bool scanCels();
    // Takes a reading step's result: a fatal one goes to the fatal exit.
    bool goesOn(const StepResult& result);
    // Hands over to the editor, then to the quit procedure.
    void edit();

    RunControl run_;
    ConsolePort console_;
    ConsoleReport report_{console_};  // the set's files speak through it
    GraphicsPort graphics_;
    DosFiles files_;
    SetModel set_;
    StartOptions options_;
    bool unpackAgain_ = false;
    std::string startNotice_;  // the editor's first message, when there is one
    EditorState state_;
    Screen screen_;
    PaletteBank palette_;
    ModuleImageDecoder images_;  // image cels; the module is loaded by the first one shown
    CelRenderer renderer_;
    CnfWriter writer_;
    PictureScreen pictures_;
    SetViewSource setView_{set_, files_, state_, &images_};  // the set dump's picture
};

}  // namespace quillon
