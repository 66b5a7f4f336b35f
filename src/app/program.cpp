// The start-up in its order: console, set model, graphics, banner, command line, mode dispatch.
#include "app/program.h"

#include <optional>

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

// Each step that stops the start has ended the run itself (a fatal exit, or
// the end met at a question), so what the run comes to is its exit code.
int Program::run(const std::vector<std::string>& systemArgs) {
    if (!prepare()) return run_.exitCode();
    const std::optional<CommandLine> line = startLine(systemArgs);
    if (line && fillSet(*line)) edit();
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

std::optional<CommandLine> Program::startLine(const std::vector<std::string>& systemArgs) {
    CommandLine line = parseCommandLine(systemWords(systemArgs));
    // The whole line is parsed before anything takes effect, so a third name
    // is reported even when the help switch is present.
    if (line.tooManyNames) {
        fatalExit(console_, appMsg(console_.texts(), AppMsg::badParameter));
        return std::nullopt;
    }
    options_ = line.options;
    // A set's archive named first is unpacked, and the run starts in its folder.
    if (line.mode != RunMode::Help && isSetArchiveName(line.cnfFile1) &&
        !openSetArchive(console_, files_, line, UnpackOptions{unpackAgain_}, startNotice_)) {
        return std::nullopt;
    }
    return line;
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
    if (!set_.cnfInputName.empty()) return readNamedCnf();
    return readFoundCnf(line.mode);
}

// A named CNF has its leftovers offered as a found one has; a file taken is
// read in its place and saved under the CNF's names.
bool Program::readNamedCnf() {
    if (set_.cnfOutputName.empty()) set_.cnfOutputName = set_.cnfInputName.str();
    const LeftoverOffer offer = offerLeftover(console_, files_, set_.cnfInputName.str());
    switch (offer.outcome) {
        case OfferOutcome::taken:
            set_.cnfInputName = offer.choice.input;
            writer_.removeOnSave(offer.choice.served);
            return readCnf();
        case OfferOutcome::noneTaken:
            return readCnf();
        case OfferOutcome::runEnded:
            break;
    }
    return false;
}

bool Program::readFoundCnf(RunMode mode) {
    const std::string cnf = startCnf(files_);
    // A folder that holds a CNF is never taken for a new set: one whose name
    // the program cannot hold (too long, or of no CP932 form) stops the start.
    if (cnf.empty() && files_.holdsFileEndingIn(".CNF")) {
        fatalExit(console_, appMsg(console_.texts(), AppMsg::cnfNameUnusable));
        return false;
    }
    // A file an earlier save left (the backup without its CNF, a temporary
    // file) is offered before the folder is taken as it stands.
    const LeftoverOffer offer = offerLeftover(console_, files_, cnf);
    switch (offer.outcome) {
        case OfferOutcome::taken:
            set_.cnfInputName = offer.choice.input;
            set_.cnfOutputName = offer.choice.output;
            writer_.removeOnSave(offer.choice.served);
            return readCnf();
        case OfferOutcome::runEnded:
            return false;
        case OfferOutcome::noneTaken:
            break;
    }
    if (!cnf.empty()) {
        set_.cnfInputName = cnf;
        set_.cnfOutputName = cnf;
        return readCnf();
    }
    if (mode == RunMode::Edit) {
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
    return goesOn(reader.read(set_.cnfInputName.str()));
}

bool Program::scanCels() {
    console_.write(appMsg(console_.texts(), AppMsg::searchingCels));
    CelScanner scanner(set_, report_, files_, options_, writer_);
    return goesOn(scanner.scan());
}

bool Program::goesOn(const StepResult& result) {
    if (!result.ok && !result.runEnded) fatalExit(console_, result.fatalMessage);
    return result.ok;
}

void Program::edit() {
    EditorServices services{console_, graphics_, files_,  set_,      state_,       screen_,
                            palette_, renderer_, writer_, pictures_, startNotice_, &images_};
    if (runEditor(services) == EditorExit::quit) {
        QuitServices quit{console_, graphics_, set_, writer_};
        quitProgram(quit);
    }
    // A run that ended without the quit procedure's save (the key script
    // used up, STOP, a closed window) leaves no rename the CNF on disk does
    // not know of; the screen it ended on stays as it stood.
    writer_.endUnsaved(false);
}

}  // namespace quillon
