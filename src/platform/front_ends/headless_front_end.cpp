// The headless front end: one keystroke of the script per wait, dumps at markers and at the end.
#include "platform/front_ends/headless_front_end.h"

#include "platform/machine/keyboard.h"
#include "platform/machine/run_control.h"
#include "platform/machine/text_screen.h"

namespace quillon {

HeadlessFrontEnd::HeadlessFrontEnd(RunControl& run, const TextScreen& text,
                                   const GraphicsPort& graphics, const Font* font,
                                   DumpRequests dumps, std::string scriptText,
                                   std::ostream& textOut, std::ostream& errorOut)
    : run_(run),
      text_(text),
      graphics_(graphics),
      font_(font),
      dumps_(std::move(dumps)),
      scriptText_(std::move(scriptText)),
      textOut_(textOut),
      errorOut_(errorOut) {}

bool HeadlessFrontEnd::start() {
    next_ = 0;
    dumpsWritten_ = 0;
    return parseKeyScript(scriptText_, script_, error_);
}

bool HeadlessFrontEnd::waitForKey(Keyboard& keyboard, bool /*poll*/) {
    while (next_ < script_.items.size()) {
        const KeyScriptItem& item = script_.items[next_++];
        if (item.kind == KeyScriptItem::Kind::dump) {
            dumpNow();
            continue;
        }
        for (const Key& e : item.events) keyboard.push(e);
        return true;
    }
    run_.end(exit_code::scriptUsedUp);
    return false;
}

std::size_t HeadlessFrontEnd::keysLeft() const {
    std::size_t n = 0;
    for (std::size_t i = next_; i < script_.items.size(); ++i) {
        if (script_.items[i].kind == KeyScriptItem::Kind::keystroke) ++n;
    }
    return n;
}

void HeadlessFrontEnd::dumpNow() {
    ++dumpsWritten_;
    if (!dumps_.any()) {
        textOut_ << screenTextRows(text_, lastNonBlankRow(text_));
        return;
    }
    DumpRequests numbered;
    if (dumps_.screen) numbered.screen = numberedDumpPath(*dumps_.screen, dumpsWritten_);
    if (dumps_.frame) numbered.frame = numberedDumpPath(*dumps_.frame, dumpsWritten_);
    if (dumps_.graphics) numbered.graphics = numberedDumpPath(*dumps_.graphics, dumpsWritten_);
    if (dumps_.set) numbered.set = numberedDumpPath(*dumps_.set, dumpsWritten_);
    std::string error;
    if (!writeDumps(numbered, text_, graphics_, font_, error, pictures_)) {
        errorOut_ << error;
        dumpsOk_ = false;
    }
}

void HeadlessFrontEnd::finish() {
    if (!dumps_.screen) textOut_ << screenTextRows(text_, lastNonBlankRow(text_));
    textOut_.flush();
    std::string error;
    if (!writeDumps(dumps_, text_, graphics_, font_, error, pictures_)) {
        errorOut_ << error;
        dumpsOk_ = false;
    }
}

}  // namespace quillon
