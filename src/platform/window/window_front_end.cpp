// The window front end: the emulated monitor in an SDL window, keys from SDL key and text events.
#include "platform/window/window_front_end.h"

#ifdef QUILLON_HAVE_SDL2

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/charset/cp932.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/picture_screen.h"
#include "platform/machine/run_control.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/font.h"
#include "platform/window/window_fit.h"
#include "platform/window/window_key_map.h"

namespace quillon {

namespace {

constexpr int pitch = Frame::width * 3;
// How long a poll for a key may wait before it answers "none" (ms).
constexpr Uint32 pollWaitMs = 15;
// How long one wait for a key sleeps before it looks again (ms).
constexpr Uint32 waitSliceMs = 250;
// How long a wait for an event sleeps between two looks at SDL's queue (ms).
constexpr Uint32 lookEveryMs = 10;

// True for SDL's video drivers that show nothing on any screen.
bool showsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// True when the video driver list the user gave SDL (SDL_VIDEODRIVER, or the
// hint of that name) names this driver; the list is separated by commas and
// its names match without regard to case.
bool driverAskedFor(std::string_view driver) {
    const char* list = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (list == nullptr) return false;
    std::string_view rest(list);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        if (name.size() == driver.size() &&
            std::equal(name.begin(), name.end(), driver.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return true;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return false;
}

// True for an event that ends the showing of the last screen: a key press
// (not a modifier alone, not a key's repeat) or a request to close.
bool endsHold(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN: {
            if (event.key.repeat != 0) return false;
            const SDL_Keycode k = event.key.keysym.sym;
            return k != SDLK_LSHIFT && k != SDLK_RSHIFT && k != SDLK_LCTRL && k != SDLK_RCTRL &&
                   k != SDLK_LALT && k != SDLK_RALT && k != SDLK_LGUI && k != SDLK_RGUI &&
                   k != SDLK_MODE && k != SDLK_CAPSLOCK && k != SDLK_NUMLOCKCLEAR;
        }
        default:
            return false;
    }
}

// Takes the next event, waiting up to `ms` milliseconds for one; false when none came.
// It looks at the queue every few milliseconds rather than sleeping inside SDL: SDL's
// blocking wait has its X11 driver post a wake-up message to the window, over a second
// connection to the display, for the first event that arrives meanwhile. The X server
// orders the requests of two connections as it likes, so the message to the window of the
// key that ends the run could be handled after that window is destroyed, and the BadWindow
// it then earns is fatal in Xlib at the connection's close (exit code 1 instead of the
// STOP key's). A look (SDL_PollEvent) never has a wake-up sent.
bool nextEvent(SDL_Event& event, Uint32 ms) {
    const Uint64 until = SDL_GetTicks64() + ms;
    for (;;) {
        if (SDL_PollEvent(&event) != 0) return true;
        const Uint64 now = SDL_GetTicks64();
        if (now >= until) return false;
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(until - now, lookEveryMs)));
    }
}

// The set view's steps of eight: SHIFT and a cursor key, as the key with SHIFT.
Key withShiftSteps(Key e, Uint16 mod) {
    if (e.kind != Key::Kind::special || (mod & KMOD_SHIFT) == 0) return e;
    if (e.code == KeyCode::up) e.code = KeyCode::shiftUp;
    if (e.code == KeyCode::down) e.code = KeyCode::shiftDown;
    if (e.code == KeyCode::left) e.code = KeyCode::shiftLeft;
    if (e.code == KeyCode::right) e.code = KeyCode::shiftRight;
    return e;
}

// Queues typed text, from the keyboard or an input method: its CP932 bytes
// in order, so a double-byte character arrives as its two bytes together; a
// character with no CP932 form is dropped. True when a byte was queued.
bool pushTypedText(const char* utf8, Keyboard& keyboard) {
    const std::string bytes = cp932::fromUtf8(utf8);
    for (char c : bytes) keyboard.pushByte(static_cast<std::uint8_t>(c));
    return !bytes.empty();
}

}  // namespace

WindowFrontEnd::WindowFrontEnd(RunControl& run, const TextScreen& text,
                               const GraphicsPort& graphics, const Font& font, int scale)
    : run_(run), text_(text), graphics_(graphics), font_(font), scale_(std::clamp(scale, 0, 16)) {}

WindowFrontEnd::~WindowFrontEnd() {
    finish();
}

bool WindowFrontEnd::start() {
    if (window_ != nullptr) return true;
    if (!startVideo()) return false;
    chooseScale();
    if (!openWindow()) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        finish();
        return false;
    }
    SDL_StartTextInput();
    composed_ = false;
    return true;
}

bool WindowFrontEnd::startVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    videoStarted_ = true;
    // Without a display SDL falls back to a driver that shows nothing; the
    // run would then wait for keys no one can type. Such a driver serves
    // only when the user named it.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view used = driver != nullptr ? driver : "";
    if (showsNothing(used) && !driverAskedFor(used)) {
        error_ = "cannot open a window: no display (SDL found only its " + std::string(used) +
                 " video driver)";
        finish();
        return false;
    }
    return true;
}

// Without a scale asked for, the window opens as large as whole pixels
// allow on the display's usable area (without panels and docks).
void WindowFrontEnd::chooseScale() {
    SDL_Rect usable{0, 0, Frame::width, Frame::height};
    if (scale_ == 0 && SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = SDL_Rect{0, 0, Frame::width, Frame::height};
    }
    scale_ = startScale(scale_, usable.w, usable.h);
}

bool WindowFrontEnd::openWindow() {
    window_ = SDL_CreateWindow("Quillon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               Frame::width * scale_, Frame::height * scale_, SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) {
        SDL_SetWindowMinimumSize(window_, Frame::width / 8, Frame::height / 8);
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (renderer_ == nullptr)
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ != nullptr) {
        // Whole pixels: each frame pixel becomes a square of scale x scale
        // (showTexture() smooths only a picture scaled down).
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                     Frame::width, Frame::height);
    }
    return texture_ != nullptr;
}

void WindowFrontEnd::finish() {
    if (pictureTexture_ != nullptr) SDL_DestroyTexture(pictureTexture_);
    pictureTexture_ = nullptr;
    pictureWidth_ = pictureHeight_ = 0;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
    }
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void WindowFrontEnd::drawCursor() {
    if (!text_.cursorShown()) return;
    const int x = text_.cursorColumn(), y = text_.cursorRow();
    if (x < 1 || x > TextScreen::columns || y < 1 || y > TextScreen::rows) return;
    for (int line = 14; line < 16; ++line) {
        std::uint8_t* p =
            &frame_.rgb[static_cast<std::size_t>(((y - 1) * 16 + line) * pitch + (x - 1) * 8 * 3)];
        for (int i = 0; i < 8 * 3; ++i) p[i] = static_cast<std::uint8_t>(255 - p[i]);
    }
}

bool WindowFrontEnd::pictureShown() const {
    return pictures_ != nullptr && pictures_->shown() && !pictures_->picture().empty();
}

void WindowFrontEnd::updatePictureTexture() {
    const Picture& p = pictures_->picture();
    if (pictureTexture_ == nullptr || p.width != pictureWidth_ || p.height != pictureHeight_) {
        if (pictureTexture_ != nullptr) SDL_DestroyTexture(pictureTexture_);
        pictureTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STREAMING, p.width, p.height);
        pictureWidth_ = pictureTexture_ != nullptr ? p.width : 0;
        pictureHeight_ = pictureTexture_ != nullptr ? p.height : 0;
        shownAt_ = {};  // the scale mode is set anew
    }
    if (pictureTexture_ != nullptr) {
        SDL_UpdateTexture(pictureTexture_, nullptr, p.rgba.data(), p.width * 4);
    }
    pictureGeneration_ = pictures_->generation();
}

void WindowFrontEnd::present(bool force) {
    if (texture_ == nullptr) return;
    if (pictureShown() || pictureWasShown_) {
        if (presentPicture(force)) return;
        force = true;  // the frame back after the picture
    }
    presentFrame(force);
}

bool WindowFrontEnd::presentPicture(bool force) {
    const bool picture = pictureShown();
    const bool pictureChanged =
        picture != pictureWasShown_ || pictures_->generation() != pictureGeneration_;
    if (picture && pictureChanged) updatePictureTexture();
    if (picture != pictureWasShown_) {
        const std::string title = picture && !pictures_->caption().empty()
                                      ? "Quillon - " + pictures_->caption()
                                      : "Quillon";
        SDL_SetWindowTitle(window_, title.c_str());
        shownAt_ = {};
    } else if (picture && pictureChanged) {
        SDL_SetWindowTitle(window_, ("Quillon - " + pictures_->caption()).c_str());
    }
    pictureWasShown_ = picture;
    if (!picture) return false;
    if (pictureChanged || force) {
        showTexture();
        ++framesPresented_;
    }
    return true;
}

void WindowFrontEnd::presentFrame(bool force) {
    const bool changed = frameChanged();
    if (!changed && !force) return;
    if (changed) updateFrameTexture();
    showTexture();
    if (changed) placeComposition();
    ++framesPresented_;
}

bool WindowFrontEnd::frameChanged() const {
    return !composed_ || text_.generation() != textGeneration_ ||
           graphics_.generation() != graphicsGeneration_ || text_.cursorShown() != cursorShown_ ||
           text_.cursorColumn() != cursorColumn_ || text_.cursorRow() != cursorRow_;
}

void WindowFrontEnd::updateFrameTexture() {
    composeFrame(text_, graphics_, font_, frame_);
    drawCursor();
    SDL_UpdateTexture(texture_, nullptr, frame_.rgb.data(), pitch);
    composed_ = true;
    textGeneration_ = text_.generation();
    graphicsGeneration_ = graphics_.generation();
    cursorShown_ = text_.cursorShown();
    cursorColumn_ = text_.cursorColumn();
    cursorRow_ = text_.cursorRow();
}

// An input method shows its composition next to the cursor.
void WindowFrontEnd::placeComposition() {
    SDL_Rect at{shownAt_.x + (cursorColumn_ - 1) * 8 * shownAt_.width / Frame::width,
                shownAt_.y + (cursorRow_ - 1) * 16 * shownAt_.height / Frame::height,
                8 * shownAt_.width / Frame::width, 16 * shownAt_.height / Frame::height};
    SDL_SetTextInputRect(&at);
}

void WindowFrontEnd::drawPicture() {
    int w = Frame::width, h = Frame::height;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        w = Frame::width;
        h = Frame::height;
    }
    if (pictureWasShown_ && pictureTexture_ != nullptr) {
        const PictureRect at = fitPictureOf(pictureWidth_, pictureHeight_, w, h);
        if (at.width != shownAt_.width) {
            SDL_SetTextureScaleMode(pictureTexture_, at.width < pictureWidth_
                                                         ? SDL_ScaleModeLinear
                                                         : SDL_ScaleModeNearest);
        }
        shownAt_ = at;
        const Rgba border = pictures_->picture().border;
        const SDL_Rect to{at.x, at.y, at.width, at.height};
        SDL_SetRenderDrawColor(renderer_, border.r, border.g, border.b, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, pictureTexture_, nullptr, &to);
        return;
    }
    const PictureRect at = fitPicture(w, h);
    if (at.width != shownAt_.width) {
        // Whole pixels at a whole scale; a picture scaled down is smoothed so
        // that thin lines of text do not drop out.
        SDL_SetTextureScaleMode(
            texture_, at.width < Frame::width ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    shownAt_ = at;
    const SDL_Rect to{at.x, at.y, at.width, at.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &to);
}

void WindowFrontEnd::showTexture() {
    drawPicture();
    SDL_RenderPresent(renderer_);
}

bool WindowFrontEnd::handle(const SDL_Event& event, Keyboard& keyboard, bool& gotKey) {
    switch (event.type) {
        case SDL_QUIT:
            // Right behind the window's close it belongs to it; alone it
            // comes from SIGINT, which is STOP.
            if (keyboard.closeQueued()) return true;
            run_.end(exit_code::stopKey);
            return false;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event, keyboard, gotKey);
            return true;
        case SDL_KEYDOWN:
            return handleKeyDown(event, keyboard, gotKey);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(event, keyboard, gotKey);
            return true;
        case SDL_TEXTINPUT:
            if (pushTypedText(event.text.text, keyboard)) gotKey = true;
            return true;
        default:
            return true;
    }
}

void WindowFrontEnd::handleWindowEvent(const SDL_Event& event, Keyboard& keyboard, bool& gotKey) {
    if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        // The close button is a key of its own: the editor asks the
        // quit questions, and decides when a close ends the run.
        keyboard.pushClose();
        gotKey = true;
        return;
    }
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (composed_) showTexture();
    }
}

bool WindowFrontEnd::handleKeyDown(const SDL_Event& event, Keyboard& keyboard, bool& gotKey) {
    const SDL_Keysym& sym = event.key.keysym;
    const WindowKey k = mapWindowKey(sym.sym, sym.scancode, sym.mod);
    if (k.kind == WindowKey::Kind::stop) {
        run_.end(exit_code::stopKey);
        return false;
    }
    if (k.kind == WindowKey::Kind::key) {
        flushMove(keyboard);
        keyboard.push(pictureWasShown_ ? withShiftSteps(k.event, sym.mod) : k.event);
        gotKey = true;
    }
    return true;
}

// Only the left button counts, and only over the picture shown; a press
// outside the picture is no drag, but a drag goes on wherever the mouse goes.
// Of the moves that come together only the last is queued.
void WindowFrontEnd::handleMouse(const SDL_Event& event, Keyboard& keyboard, bool& gotKey) {
    if (!pictureWasShown_ || !pictureShown()) {
        buttonDown_ = false;
        pendingMove_.reset();
        return;
    }
    const bool motion = event.type == SDL_MOUSEMOTION;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    if (motion && !buttonDown_) return;
    // Mouse positions are in window points; the picture stands in renderer pixels.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) {
        ow = ww;
        oh = wh;
    }
    const int mx = motion ? event.motion.x : event.button.x;
    const int my = motion ? event.motion.y : event.button.y;
    int px = 0, py = 0;
    pictureLocation(shownAt_, pictureWidth_, pictureHeight_, mx * ow / std::max(ww, 1),
                    my * oh / std::max(wh, 1), px, py);
    if (motion) {
        pendingMove_ = Key::mouse(PointerAction::move, px, py);
        gotKey = true;
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (px < 0 || py < 0 || px >= pictureWidth_ || py >= pictureHeight_) return;
        buttonDown_ = true;
        keyboard.push(Key::mouse(PointerAction::press, px, py));
    } else {
        if (!buttonDown_) return;
        buttonDown_ = false;
        flushMove(keyboard);
        keyboard.push(Key::mouse(PointerAction::release, px, py));
    }
    gotKey = true;
}

void WindowFrontEnd::flushMove(Keyboard& keyboard) {
    if (!pendingMove_) return;
    keyboard.push(*pendingMove_);
    pendingMove_.reset();
}

bool WindowFrontEnd::waitForKey(Keyboard& keyboard, bool poll) {
    if (run_.ended() || window_ == nullptr) return false;
    present(false);
    for (;;) {
        SDL_Event event;
        bool gotKey = false;
        if (nextEvent(event, poll ? pollWaitMs : waitSliceMs)) {
            if (!handle(event, keyboard, gotKey)) return false;
            // Whatever else has been typed meanwhile is taken along.
            while (SDL_PollEvent(&event) != 0) {
                if (!handle(event, keyboard, gotKey)) return false;
            }
            flushMove(keyboard);
        }
        if (gotKey || poll) return true;
    }
}

void WindowFrontEnd::collectTypedAhead(Keyboard& keyboard) {
    if (window_ == nullptr || run_.ended()) return;
    SDL_PumpEvents();
    SDL_Event event;
    bool gotKey = false;
    while (SDL_PollEvent(&event) != 0) {
        if (!handle(event, keyboard, gotKey)) return;
    }
    flushMove(keyboard);
}

void WindowFrontEnd::holdLastScreen(int seconds) {
    if (window_ == nullptr || seconds <= 0) return;
    present(true);
    // Keys pressed before the message appeared do not take it away.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(seconds) * 1000;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= until) return;
        SDL_Event event;
        const Uint64 wait = std::min<Uint64>(until - now, waitSliceMs);
        if (!nextEvent(event, static_cast<Uint32>(wait))) continue;
        if (endsHold(event)) return;
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            showTexture();
        }
    }
}

bool WindowFrontEnd::readWindow(std::vector<std::uint8_t>& rgb, int& width, int& height) {
    if (texture_ == nullptr) return false;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    drawPicture();
    rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) == 0;
    SDL_RenderPresent(renderer_);
    return read;
}

bool WindowFrontEnd::readBack(Frame& out) {
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    if (!readWindow(pixels, w, h)) return false;
    // The picture stands where drawPicture() put it; each frame pixel is
    // read at the top left of the area it covers.
    const PictureRect at = shownAt_;
    out.rgb.resize(static_cast<std::size_t>(pitch * Frame::height));
    for (int y = 0; y < Frame::height; ++y) {
        for (int x = 0; x < Frame::width; ++x) {
            const int px = at.x + x * at.width / Frame::width;
            const int py = at.y + y * at.height / Frame::height;
            const std::uint8_t* from = &pixels[static_cast<std::size_t>((py * w + px) * 3)];
            std::copy(from, from + 3, &out.rgb[static_cast<std::size_t>(y * pitch + x * 3)]);
        }
    }
    return true;
}

std::string WindowFrontEnd::rendererName() const {
    SDL_RendererInfo info;
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return {};
    return info.name;
}

std::unique_ptr<FrontEnd> makeWindowFrontEnd(RunControl& run, const TextScreen& text,
                                             const GraphicsPort& graphics, const Font& font,
                                             int scale) {
    return std::make_unique<WindowFrontEnd>(run, text, graphics, font, scale);
}

bool windowFrontEndBuilt() {
    return true;
}

}  // namespace quillon

#else  // no SDL2: there is no window to open

namespace quillon {

std::unique_ptr<FrontEnd> makeWindowFrontEnd(RunControl&, const TextScreen&, const GraphicsPort&,
                                             const Font&, int) {
    return nullptr;
}

bool windowFrontEndBuilt() {
    return false;
}

}  // namespace quillon

#endif  // QUILLON_HAVE_SDL2
