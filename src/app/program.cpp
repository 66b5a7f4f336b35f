// The start-up in its order: console, set model, graphics, banner, command line, mode dispatch.
#include "app/program.h"

#include "app/app_texts.h"
#include "app/archive_start.h"
#include "app/banner.h"
#include "app/command_line.h"
#include "app/exits.h"
#include "app/leftover_offer.h"
#include "app/start_cnf.h"
#include "app/system_words.h"
#include "archive/set_unpacker.h"
#include "editor/editor.h"
#include "editor/key_map.h"
#include "kiss/cel_scanner.h"
#include "kiss/cnf_reader.h"

namespace quillon {

Program::Program(std::string baseDirectory, InputSource* input)
    : console_(run_, input),
      files_(std::move(baseDirectory)),
      screen_(console_, set_, state_, mainBar()),
      palette_(graphics_, files_),
      renderer_(graphics_, files_, palette_, &images_),
      writer_(set_, report_, files_) {
    pictures_.setSource(&setView_);
}

int Program::run(const std::vector<std::string>& systemArgs) {
    if (!prepare()) return run_.exitCode();
    const CommandLine line = parseCommandLine(systemWords(systemArgs));
    // The whole line is parsed before anything takes effect, so a third name
    // is reported even when the help switch is present.
    if (line.tooManyNames) {
        fatalExit(console_, appMsg(console_.texts(), AppMsg::badParameter));
        return run_.exitCode();
    }
    options_ = line.options;
    // A set's archive named first is unpacked, and the run starts in its folder.
    CommandLine start = line;
    if (start.mode != RunMode::Help && isSetArchiveName(start.cnfFile1) &&
        !openSetArchive(console_, files_, start, UnpackOptions{unpackAgain_}, startNotice_)) {
        return run_.exitCode();
    }
    if (fillSet(start)) edit();
    return run_.exitCode();
}

bool Program::prepare() {
    console_.setScreenMode(ScreenMode::editing);
    console_.setTextColor(state_.textColor);
    set_.reset();
    if (!graphics_.open()) {
        fatalExit(console_, appMsg(console_.texts(), AppMsg::driverError));
        return false;
    }
    showBanner(console_);
    return true;
}

bool Program::fillSet(const CommandLine& line) {
    switch (line.mode) {
        case RunMode::Help:
            fatalExit(console_, "");
            return false;
        case RunMode::New:
            set_.cnfOutputName = line.cnfFile1.empty()
                                     ? appMsg(console_.texts(), AppMsg::defaultCnfName)
                                     : line.cnfFile1;
            return scanCels();
        case RunMode::Default:
        case RunMode::Edit:
            break;
    }
    set_.cnfInputName = line.cnfFile1;
    set_.cnfOutputName = line.cnfFile2;
    LeftoverChoice choice;
    if (!set_.cnfInputName.empty()) {
        if (set_.cnfOutputName.empty()) set_.cnfOutputName = set_.cnfInputName.str();
        // A named CNF has its leftovers offered as a found one has.
        if (offerLeftover(console_, files_, set_.cnfInputName.str(), choice)) {
            set_.cnfInputName = choice.input;
            writer_.removeOnSave(choice.served);
        }
        if (run_.ended()) return false;
        return readCnf();
    }
    const std::string cnf = startCnf(files_);
    // A folder that holds a CNF is never taken for a new set: one whose name
    // the program cannot hold (too long, or of no CP932 form) stops the start.
    if (cnf.empty() && files_.holdsFileEndingIn(".CNF")) {
        fatalExit(console_, appMsg(console_.texts(), AppMsg::cnfNameUnusable));
        return false;
    }
    // A file an earlier save left (the backup without its CNF, a temporary
    // file) is offered before the folder is taken as it stands.
    if (offerLeftover(console_, files_, cnf, choice)) {
        set_.cnfInputName = choice.input;
        set_.cnfOutputName = choice.output;
        writer_.removeOnSave(choice.served);
        return readCnf();
    }
    if (run_.ended()) return false;
    if (!cnf.empty()) {
        set_.cnfInputName = cnf;
        set_.cnfOutputName = cnf;
        return readCnf();
    }
    if (line.mode == RunMode::Edit) {
        fatalExit(console_, appMsg(console_.texts(), AppMsg::noCnfFound));
        return false;
    }
    set_.cnfOutputName = appMsg(console_.texts(), AppMsg::defaultCnfName);
    return scanCels();
}

bool Program::readCnf() {
    console_.write(set_.cnfInputName.str());
    console_.write(appMsg(console_.texts(), AppMsg::readingSuffix));
    // A large CNF's marks stay on the row of its name.
    report_.keepMarksToOneRow(true);
    CnfReader reader(set_, report_, files_);
    const StepResult result = reader.read(set_.cnfInputName.str());
    if (run_.ended()) return false;
    if (!result.ok) {
        fatalExit(console_, result.fatalMessage);
        return false;
    }
    return true;
}

bool Program::scanCels() {
    console_.write(appMsg(console_.texts(), AppMsg::searchingCels));
    CelScanner scanner(set_, report_, files_, options_, writer_);
    const StepResult result = scanner.scan();
    if (run_.ended()) return false;
    if (!result.ok) {
        fatalExit(console_, result.fatalMessage);
        return false;
    }
    return true;
}

void Program::edit() {
    EditorServices services{console_, graphics_, files_,  set_,      state_,       screen_,
                            palette_, renderer_, writer_, pictures_, startNotice_, &images_};
    if (runEditor(services) == EditorExit::quit && !run_.ended()) {
        QuitServices quit{console_, graphics_, set_, writer_};
        quitProgram(quit);
    }
    // A run that ended without the quit procedure's save (the key script
    // used up, STOP, a closed window) leaves no rename the CNF on disk does
    // not know of; the screen it ended on stays as it stood.
    writer_.endUnsaved(false);
}

}  // namespace quillon
