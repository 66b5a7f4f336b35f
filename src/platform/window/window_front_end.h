// The window front end: the emulated monitor in an SDL window, keys from SDL key and text events.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/front_ends/front_end.h"
#include "platform/machine/key_code.h"
#include "platform/picture/frame.h"
#include "platform/window/window_fit.h"

#ifdef QUILLON_HAVE_SDL2
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
#endif

namespace quillon {

class Font;
class GraphicsPort;
class PictureScreen;
class RunControl;
class TextScreen;

// The window front end, or null when the build has no SDL2. `scale` is the
// integer zoom factor the window opens at (1-16), or 0 for the largest that
// fits the display.
std::unique_ptr<FrontEnd> makeWindowFrontEnd(RunControl& run, const TextScreen& text,
                                             const GraphicsPort& graphics, const Font& font,
                                             int scale);

// True when the build can open a window at all.
bool windowFrontEndBuilt();

#ifdef QUILLON_HAVE_SDL2

// Shows the frame at the largest integer scale that fits the window, centred
// on black (scaled down when the window is smaller than the frame), and hands
// the program the keys of the window's key mapping (window_key_map.h). It
// presents only when the program waits for a key and only when the text
// screen, the graphics screen or the cursor changed. Closing the window and
// Ctrl+\ are the STOP key. While the picture screen shows a picture, that
// picture stands in place of the frame, fitted in the same way with its
// border colour around it; the mouse's left button and its moves then reach
// the program in the picture's pixels, Shift+arrow keys as SHIFT and a cursor
// key, and the window's title carries the picture's caption.
class WindowFrontEnd : public FrontEnd {
  public:
    WindowFrontEnd(RunControl& run, const TextScreen& text, const GraphicsPort& graphics,
                   const Font& font, int scale);
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    // Opens the window; false with error() set when no display can be opened.
    // SDL's video drivers that show nothing (offscreen, dummy, evdev) count as
    // no display unless SDL_VIDEODRIVER names them.
    bool start() override;
    // Closes the window.
    void finish() override;
    void setPictures(const PictureScreen* pictures) override { pictures_ = pictures; }
    // Shows the last screen until a key press, a close request or the
    // time-out (seconds; 0 returns at once).
    void holdLastScreen(int seconds) override;

    // Presents the screen if it changed, then waits for a key (poll: for a
    // moment only). False when the run has ended (window closed, STOP).
    bool waitForKey(Keyboard& keyboard, bool poll) override;
    // Takes the keys already typed, without presenting.
    void collectTypedAhead(Keyboard& keyboard) override;

    // The picture last presented, read back from the renderer and reduced to
    // 640 x 400 (for tests and the timing benchmark); false when it cannot.
    bool readBack(Frame& out);
    // The whole window as presented, RGB rows of `width` pixels; false when
    // it cannot be read.
    bool readWindow(std::vector<std::uint8_t>& rgb, int& width, int& height);
    // The SDL window (null before start()), for tests that resize it.
    SDL_Window* sdlWindow() const { return window_; }
    // How many frames were composed and presented so far.
    std::uint64_t framesPresented() const { return framesPresented_; }
    // The scale the window opened at (after start()).
    int scale() const { return scale_; }
    // The name of the SDL renderer in use ("software", "opengl", ...); empty before start().
    std::string rendererName() const;

  private:
    // The steps of start(): SDL's video with a driver that shows something,
    // the scale chosen to fit the display, the window with its renderer and
    // the frame's texture (false when one of them cannot be made).
    bool startVideo();
    void chooseScale();
    bool openWindow();
    // Presents the picture or the frame, whichever stands now, when it changed (or when forced).
    void present(bool force);
    // The picture screen's picture in place of the frame, with its caption in
    // the window's title; false when no picture stands (the title is then the
    // program's again).
    bool presentPicture(bool force);
    // Composes and presents the frame when something changed (or when forced).
    void presentFrame(bool force);
    // True when the text screen, the graphics screen or the cursor changed since the last frame.
    bool frameChanged() const;
    // Composes the frame with its cursor into the texture and notes what it shows.
    void updateFrameTexture();
    // Tells SDL the cursor's cell in the window, where an input method composes.
    void placeComposition();
    // Draws the texture where it stands in the window's present size.
    void drawPicture();
    // Shows the texture again (after the window was uncovered or resized).
    void showTexture();
    // Handles one event; false when it ended the run. Sets `gotKey` for a key.
    bool handle(const SDL_Event& event, Keyboard& keyboard, bool& gotKey);
    // The window's close (a key of its own) and its uncovering or resizing (shown again).
    void handleWindowEvent(const SDL_Event& event, Keyboard& keyboard, bool& gotKey);
    // A key pressed as the window's key map reads it; false for STOP, which ends the run.
    bool handleKeyDown(const SDL_Event& event, Keyboard& keyboard, bool& gotKey);
    // Draws the text cursor into the frame as the bottom two lines of its cell, inverted.
    void drawCursor();
    // True while the picture screen shows a picture.
    bool pictureShown() const;
    // Puts the picture shown into its texture (made anew for a new size).
    void updatePictureTexture();
    // The mouse event as a mouse action in the picture's pixels (a move
    // waits in pendingMove_ until another event or the end of the wait).
    void handleMouse(const SDL_Event& event, Keyboard& keyboard, bool& gotKey);
    // Queues the move that waits, if one does.
    void flushMove(Keyboard& keyboard);

    RunControl& run_;
    const TextScreen& text_;
    const GraphicsPort& graphics_;
    const Font& font_;
    int scale_;  // 0 until start() chose one to fit the display
    PictureRect shownAt_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool videoStarted_ = false;
    Frame frame_;
    bool composed_ = false;
    std::uint64_t textGeneration_ = 0;
    std::uint64_t graphicsGeneration_ = 0;
    int cursorColumn_ = 0, cursorRow_ = 0;
    bool cursorShown_ = false;
    std::uint64_t framesPresented_ = 0;
    const PictureScreen* pictures_ = nullptr;
    SDL_Texture* pictureTexture_ = nullptr;
    int pictureWidth_ = 0, pictureHeight_ = 0;  // the picture texture's size
    std::uint64_t pictureGeneration_ = 0;       // of the picture last put into it
    bool pictureWasShown_ = false;              // the last present showed the picture
    bool buttonDown_ = false;                   // the left button went down in the picture
    std::optional<Key> pendingMove_;
};

#endif  // QUILLON_HAVE_SDL2

}  // namespace quillon
