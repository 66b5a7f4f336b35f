// A front end: shows the emulated machine to a person (or to a script) and hands it keys.
#pragma once

#include <string>

#include "platform/machine/input_source.h"

namespace quillon {

class PictureScreen;

class FrontEnd : public InputSource {
  public:
    // Starts showing; false when it cannot (error() says why).
    virtual bool start() = 0;
    // The run has ended: restore the terminal or close the window, leaving
    // the last screen standing where the front end can.
    virtual void finish() = 0;
    // Writes the dumps a script asked for at this point (headless only).
    virtual void dumpNow() {}
    // Keeps the screen the run ended with in view until the user has seen it:
    // a key, a close request or `seconds` passing (the window only; the
    // others leave the screen standing anyway, or show nothing).
    virtual void holdLastScreen(int /*seconds*/) {}
    // The full-colour screen the program may show in place of the monitor
    // (the set view); the window shows it, the headless front end dumps it.
    virtual void setPictures(const PictureScreen* /*pictures*/) {}
    const std::string& error() const { return error_; }

  protected:
    std::string error_;
};

}  // namespace quillon
