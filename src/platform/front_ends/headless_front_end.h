// The headless front end: keys from a key script, nothing shown, dumps on request and at the end.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "platform/front_ends/front_end.h"
#include "platform/front_ends/key_script.h"
#include "platform/picture/dumps.h"

namespace quillon {

class Font;
class GraphicsPort;
class PictureScreen;
class RunControl;
class TextScreen;

class HeadlessFrontEnd : public FrontEnd {
  public:
    // `scriptText` is the key script (UTF-8); `textOut` receives the final
    // screen's text when no screen dump is requested (standard output).
    HeadlessFrontEnd(RunControl& run, const TextScreen& text, const GraphicsPort& graphics,
                     const Font* font, DumpRequests dumps, std::string scriptText,
                     std::ostream& textOut, std::ostream& errorOut);

    // Parses the script; false with error() naming the position of a bad key name.
    bool start() override;
    // Writes the final dumps (or the screen's text to textOut).
    void finish() override;
    // Writes the requested dumps now, numbered by their order in the script.
    void dumpNow() override;

    // Hands over ONE keystroke per wait, so that a program checking
    // keyWaiting() sees no typed-ahead keys; dump markers on the way are
    // carried out. False when the script is used up (the run then ends
    // with exit code 3).
    bool waitForKey(Keyboard& keyboard, bool poll) override;

    // The picture screen whose picture a set dump writes.
    void setPictures(const PictureScreen* pictures) override { pictures_ = pictures; }

    // Keystrokes not yet handed over (for tests).
    std::size_t keysLeft() const;
    // False once a dump (at a marker or at the end) could not be written.
    bool dumpsWritten() const { return dumpsOk_; }

  private:
    RunControl& run_;
    const TextScreen& text_;
    const GraphicsPort& graphics_;
    const Font* font_;
    const PictureScreen* pictures_ = nullptr;
    DumpRequests dumps_;
    std::string scriptText_;
    std::ostream& textOut_;
    std::ostream& errorOut_;
    KeyScript script_;
    std::size_t next_ = 0;
    int dumpsWritten_ = 0;
    bool dumpsOk_ = true;
};

}  // namespace quillon
