// The fatal exit and the quit procedure; both end the run through RunControl.
#include "app/exits.h"

#include "app/app_texts.h"
#include "app/banner.h"
#include "kiss/cnf_writer.h"
#include "kiss/set_model.h"
#include "platform/machine/console_port.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/run_control.h"

namespace quillon {

void fatalExit(ConsolePort& console, std::string_view message) {
    if (message.empty()) {
        showUsage(console);
    } else {
        console.write(message);
        console.newLine();
    }
    console.run().end(exit_code::fatal);
}

void quitProgram(QuitServices& s) {
    s.graphics.close();
    s.console.setWholeScreenWindow();
    // The editor turned line wrap off; the question and the writer's messages
    // after it run past the right edge, and must go on on the next row.
    s.console.setLineWrap(true);
    s.console.clearWindow();
    showBanner(s.console);
    s.console.newLine();
    s.console.write(appMsg(s.console.texts(), AppMsg::savePrompt));
    // A run that ended at the question writes nothing.
    const Answer key = s.console.answer();
    if (!key) return;
    // A save that fails ends the run with its own exit code: the failure
    // message on the screen is not the only sign of it.
    const bool failed = *key != 'N' && *key != 'n' && s.writer.save() == SaveResult::failed;
    // Without a save, the cel files renamed since the last one get their
    // names back, and the other CNFs their text, so that the folder agrees
    // with the CNF on disk.
    s.writer.endUnsaved(true);
    s.set.releaseAll();
    s.console.setScreenMode(ScreenMode::dos);
    s.console.showCursor(true);
    s.console.run().end(failed ? exit_code::saveFailed : exit_code::quit);
}

}  // namespace quillon
