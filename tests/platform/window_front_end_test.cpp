// The window front end: its key table, typed text, STOP, present on wait, and the picture it shows.
#include "platform/window/window_front_end.h"

#include <gtest/gtest.h>

#include "platform/machine/graphics_port.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/run_control.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/font.h"

#ifdef QUILLON_HAVE_SDL2
#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/window/window_key_map.h"
#endif

// Under AddressSanitizer the video tests are left out: the libraries SDL
// loads for video (D-Bus, the input method, the graphics drivers) leave
// allocations behind at exit, which LeakSanitizer reports once SDL has
// unloaded them and they can no longer be told apart from ours.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_SDL_VIDEO_TESTS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_SDL_VIDEO_TESTS 0
#endif
#endif
#ifndef QUILLON_SDL_VIDEO_TESTS
#define QUILLON_SDL_VIDEO_TESTS 1
#endif

namespace quillon {
namespace {

#ifndef QUILLON_HAVE_SDL2

TEST(WindowFrontEndTest, WithoutSdlThereIsNoWindow) {
    RunControl run;
    TextScreen text;
    GraphicsPort graphics;
    Font font;
    EXPECT_FALSE(windowFrontEndBuilt());
    EXPECT_EQ(makeWindowFrontEnd(run, text, graphics, font, 2), nullptr);
}

#else

TEST(WindowKeyMapTest, KeysOfThePlatformTable) {
    using K = WindowKey::Kind;
    struct Case {
        const char* what;
        SDL_Keycode sym;
        SDL_Scancode scan;
        std::uint16_t mod;
        K kind;
        Key event;
    };
    const Case cases[] = {
        {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, K::key, Key::special(0x62)},
        {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, K::key, Key::special(0x6B)},
        {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, K::key, Key::special(0x82)},
        {"Shift+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RSHIFT, K::key, Key::special(0x8B)},
        {"F5", SDLK_F5, SDL_SCANCODE_F5, 0, K::key, Key::special(0x66)},
        {"up", SDLK_UP, SDL_SCANCODE_UP, 0, K::key, Key::special(0x3A)},
        {"left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, K::key, Key::special(0x3B)},
        {"right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, K::key, Key::special(0x3C)},
        {"down", SDLK_DOWN, SDL_SCANCODE_DOWN, 0, K::key, Key::special(0x3D)},
        {"Shift+down stays down", SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_LSHIFT, K::key,
         Key::special(0x3D)},
        {"PageDown is ROLL UP", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, K::key,
         Key::special(0x36)},
        {"PageUp is ROLL DOWN", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, K::key, Key::special(0x37)},
        {"Insert", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, K::key, Key::special(0x38)},
        {"Delete", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, K::key, Key::special(0x39)},
        {"Home", SDLK_HOME, SDL_SCANCODE_HOME, 0, K::key, Key::special(0x3E)},
        {"Shift+Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_LSHIFT, K::key, Key::special(0xAE)},
        {"End is HELP", SDLK_END, SDL_SCANCODE_END, 0, K::key, Key::special(0x3F)},
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, K::key, Key::byte(13)},
        {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, K::key, Key::byte(13)},
        {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, K::key, Key::byte(9)},
        {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, K::key, Key::byte(8)},
        {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, K::key, Key::byte(27)},
        {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, K::key, Key::byte(1)},
        {"Ctrl+C", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL, K::key, Key::byte(3)},
        {"Ctrl+Shift+Z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL | KMOD_LSHIFT, K::key, Key::byte(26)},
        {"Ctrl+\\ is STOP", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, KMOD_LCTRL, K::stop, {}},
        {"Ctrl+yen key is STOP",
         SDLK_UNKNOWN,
         SDL_SCANCODE_INTERNATIONAL3,
         KMOD_LCTRL,
         K::stop,
         {}},
        {"a is typed text", SDLK_a, SDL_SCANCODE_A, 0, K::none, {}},
        {"Shift+a is typed text", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, K::none, {}},
        {"backslash is typed text", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0, K::none, {}},
        {"space is typed text", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, K::none, {}},
        {"Ctrl+1 is nothing", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, K::none, {}},
        {"keypad 8 without Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, 0, K::key, Key::special(0x3A)},
        {"keypad 3 without Num Lock", SDLK_KP_3, SDL_SCANCODE_KP_3, 0, K::key, Key::special(0x36)},
        {"keypad 7 with Shift", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_LSHIFT, K::key,
         Key::special(0xAE)},
        {"keypad 8 with Num Lock is text", SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM, K::none, {}},
        {"Shift alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, K::none, {}},
    };
    for (const Case& c : cases) {
        const WindowKey k = mapWindowKey(c.sym, c.scan, c.mod);
        EXPECT_EQ(k.kind, c.kind) << c.what;
        if (c.kind == K::key) {
            EXPECT_EQ(k.event, c.event) << c.what;
        }
    }
}

// The window on SDL's off-screen video driver, which needs no display, with
// SDL's software renderer (no graphics driver is loaded into the test).
class WindowFrontEndTest : public ::testing::Test {
  protected:
    WindowFrontEndTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        font.loadFromText("0041:0000000018242442427E424242420000\n");
        graphics.open();
    }
    ~WindowFrontEndTest() override {
        window.finish();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }

    void SetUp() override {
        if (!QUILLON_SDL_VIDEO_TESTS) GTEST_SKIP() << "SDL video under AddressSanitizer";
    }
    void startOrSkip() {
        if (!window.start()) GTEST_SKIP() << "no off-screen video: " << window.error();
    }
    static void pushKey(SDL_Keycode sym, std::uint16_t mod = 0,
                        SDL_Scancode scan = SDL_SCANCODE_UNKNOWN) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scan;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void pushText(const char* utf8) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    static void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    // Every key the keyboard holds as bytes: a special key as 0 and its code,
    // a character as its two bytes.
    std::vector<int> drain() {
        std::vector<int> bytes;
        while (keyboard.hasKey()) {
            const Key key = keyboard.takeKey();
            bytes.push_back(key.firstByte());
            if (key.kind == Key::Kind::special) bytes.push_back(key.code);
            if (key.kind == Key::Kind::character) bytes.push_back(key.trail);
        }
        return bytes;
    }

    RunControl run;
    TextScreen text;
    GraphicsPort graphics;
    Font font;
    Keyboard keyboard;
    WindowFrontEnd window{run, text, graphics, font, 2};
};

TEST_F(WindowFrontEndTest, KeysAndTypedTextReachTheKeyboardInOrder) {
    startOrSkip();
    pushKey(SDLK_F7);
    pushKey(SDLK_a);  // its text comes as text input, the key itself gives nothing
    pushText("a");
    pushText("\xE3\x81\x82");      // あ: its two CP932 bytes together
    pushText("\xEF\xBD\xB1");      // half-width ｱ: one byte
    pushText("\xF0\x9F\x98\x80");  // no CP932 form: dropped
    pushKey(SDLK_c, KMOD_LCTRL);
    pushKey(SDLK_HOME, KMOD_LSHIFT);
    pushKey(SDLK_RETURN);
    ASSERT_TRUE(window.waitForKey(keyboard, false));
    EXPECT_EQ(drain(), (std::vector<int>{0, 0x68, 'a', 0x82, 0xA0, 0xB1, 3, 0, 0xAE, 13}));
    EXPECT_FALSE(run.ended());
}

TEST_F(WindowFrontEndTest, TypedAheadKeysAreCollectedWithoutPresenting) {
    startOrSkip();
    pushText("x");
    window.collectTypedAhead(keyboard);
    EXPECT_EQ(drain(), (std::vector<int>{'x'}));
    EXPECT_EQ(window.framesPresented(), 0u);
}

// Closing the window is a close request in the key queue, once with the quit
// request the window sends along; Ctrl+\ and a quit request alone (SIGINT)
// are the STOP key and end the run.
TEST_F(WindowFrontEndTest, ClosingTheWindowIsACloseRequestAndCtrlBackslashTheStopKey) {
    struct Case {
        const char* what;
        void (*push)();
        bool stop;
    };
    const Case cases[] = {
        {"window closed", [] { pushWindowEvent(SDL_WINDOWEVENT_CLOSE); }, false},
        {"a quit request alone (SIGINT)",
         [] {
             SDL_Event e;
             std::memset(&e, 0, sizeof e);
             e.type = SDL_QUIT;
             SDL_PushEvent(&e);
         },
         true},
        {"window closed, then the quit request it brings",
         [] {
             pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
             SDL_Event e;
             std::memset(&e, 0, sizeof e);
             e.type = SDL_QUIT;
             SDL_PushEvent(&e);
         },
         false},
        {"Ctrl+\\", [] { pushKey(SDLK_BACKSLASH, KMOD_LCTRL, SDL_SCANCODE_BACKSLASH); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunControl r;
        Keyboard kb;
        WindowFrontEnd w(r, text, graphics, font, 1);
        if (!w.start()) GTEST_SKIP() << w.error();
        c.push();
        EXPECT_EQ(w.waitForKey(kb, false), !c.stop);
        EXPECT_EQ(r.ended(), c.stop);
        if (c.stop) {
            EXPECT_EQ(r.exitCode(), exit_code::stopKey);
            EXPECT_FALSE(w.waitForKey(kb, true));  // no key ever comes after
        } else {
            ASSERT_TRUE(kb.hasKey());
            EXPECT_EQ(kb.takeKey(), Key::close());
            EXPECT_FALSE(kb.hasKey()) << "one close request";
        }
        w.finish();
    }
}

TEST_F(WindowFrontEndTest, PresentsOnlyWhenTheScreenChanged) {
    startOrSkip();
    ASSERT_TRUE(window.waitForKey(keyboard, true));  // a poll with nothing typed
    EXPECT_FALSE(keyboard.hasKey());
    EXPECT_EQ(window.framesPresented(), 1u);
    ASSERT_TRUE(window.waitForKey(keyboard, true));
    EXPECT_EQ(window.framesPresented(), 1u);
    text.write("A");
    ASSERT_TRUE(window.waitForKey(keyboard, true));
    EXPECT_EQ(window.framesPresented(), 2u);
    graphics.touch();
    ASSERT_TRUE(window.waitForKey(keyboard, true));
    EXPECT_EQ(window.framesPresented(), 3u);
    text.showCursor(false);
    ASSERT_TRUE(window.waitForKey(keyboard, true));
    EXPECT_EQ(window.framesPresented(), 4u);
}

// What the window shows is the frame, scaled by whole pixels, with the
// text cursor drawn as the bottom two lines of its cell inverted.
TEST_F(WindowFrontEndTest, ShowsTheFrameWithTheCursor) {
    for (int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        RunControl r;
        WindowFrontEnd w(r, text, graphics, font, scale);
        if (!w.start()) GTEST_SKIP() << w.error();
        std::fill(graphics.plane(Plane::B000), graphics.plane(Plane::B000) + 4000,
                  std::uint8_t{0x5A});
        graphics.setPaletteEntry(4, 15, 8, 1);  // B000h holds bit 2 of the index
        graphics.touch();
        text.setWindow(1, 1, 80, 25);
        text.setTextColor(6);
        text.write("AAA");
        text.showCursor(false);
        ASSERT_TRUE(w.waitForKey(keyboard, true));
        Frame expected;
        composeFrame(text, graphics, font, expected);
        Frame shown;
        ASSERT_TRUE(w.readBack(shown));
        EXPECT_TRUE(shown.rgb == expected.rgb);

        text.showCursor(true);  // at column 4, row 1
        ASSERT_TRUE(w.waitForKey(keyboard, true));
        ASSERT_TRUE(w.readBack(shown));
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 640; ++x) {
                const bool cursor = x >= 24 && x < 32 && (y == 14 || y == 15);
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = static_cast<std::size_t>((y * 640 + x) * 3 + ch);
                    const int want = cursor ? 255 - expected.rgb[i] : expected.rgb[i];
                    ASSERT_EQ(shown.rgb[i], want) << x << "," << y;
                }
            }
        }
        w.finish();
    }
}

// A resized window shows the whole picture at the largest whole scale that
// fits, centred on black; a window smaller than the picture shows all of it
// scaled down, not its top left corner.
TEST_F(WindowFrontEndTest, AResizedWindowShowsThePictureWholeCentredOnBlack) {
    RunControl r;
    WindowFrontEnd w(r, text, graphics, font, 1);
    if (!w.start()) GTEST_SKIP() << w.error();
    // The bottom right quarter of the picture is white, the rest black.
    graphics.setPaletteEntry(1, 15, 15, 15);  // A800h holds bit 0 of the index
    for (int line = 200; line < 400; ++line) {
        std::fill(graphics.plane(Plane::A800) + line * 80 + 40,
                  graphics.plane(Plane::A800) + line * 80 + 80, std::uint8_t{0xFF});
    }
    graphics.touch();
    text.showCursor(false);
    struct Case {
        int width, height;
        PictureRect at;
    };
    const Case cases[] = {
        {1400, 900, {60, 50, 1280, 800}},
        {700, 450, {30, 25, 640, 400}},
        {400, 400, {0, 75, 400, 250}},
        {320, 200, {0, 0, 320, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SDL_SetWindowSize(w.sdlWindow(), c.width, c.height);
        ASSERT_TRUE(w.waitForKey(keyboard, true));
        std::vector<std::uint8_t> rgb;
        int width = 0, height = 0;
        ASSERT_TRUE(w.readWindow(rgb, width, height));
        ASSERT_EQ(width, c.width);
        ASSERT_EQ(height, c.height);
        int wrong = 0;
        for (int y = 0; y < height; y += 3) {
            for (int x = 0; x < width; x += 3) {
                const int fx = (x - c.at.x) * 640 / c.at.width;
                const int fy = (y - c.at.y) * 400 / c.at.height;
                const bool inside = x >= c.at.x && x < c.at.x + c.at.width && y >= c.at.y &&
                                    y < c.at.y + c.at.height;
                // Near the quarter's edges a picture scaled down is smoothed.
                if (inside && (std::abs(fx - 320) < 4 || std::abs(fy - 200) < 4)) continue;
                const int want = inside && fx >= 320 && fy >= 200 ? 255 : 0;
                const std::uint8_t* p = &rgb[static_cast<std::size_t>((y * width + x) * 3)];
                if (p[0] != want || p[1] != want || p[2] != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Pushes an event from SDL's timer thread, again every interval, so that one
// arrives while the front end waits however late the wait begins.
Uint32 pushLater(Uint32 interval, void* event) {
    SDL_PushEvent(static_cast<SDL_Event*>(event));
    return interval;
}

// The screen a run ended with stays until a key press or a close request;
// keys typed before it was shown do not take it away.
TEST_F(WindowFrontEndTest, TheLastScreenStaysUntilAKeyOrACloseRequest) {
    startOrSkip();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    struct Case {
        const char* what;
        Uint32 type;
        SDL_Keycode sym;
        Uint8 windowEvent;
    };
    const Case cases[] = {
        {"a key", SDL_KEYDOWN, SDLK_SPACE, 0},
        {"the close button", SDL_WINDOWEVENT, SDLK_UNKNOWN, SDL_WINDOWEVENT_CLOSE},
        {"a quit request", SDL_QUIT, SDLK_UNKNOWN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pushKey(SDLK_RETURN);  // typed before the end: dropped
        pushText("x");
        SDL_Event later;
        std::memset(&later, 0, sizeof later);
        later.type = c.type;
        later.key.keysym.sym = c.sym;
        if (c.type == SDL_WINDOWEVENT) later.window.event = c.windowEvent;
        const std::uint64_t before = window.framesPresented();
        const Uint64 start = SDL_GetTicks64();
        // The event comes again every 200 ms: on a busy machine the first may
        // be pushed before the hold begins and be dropped with the keys typed
        // before, as it should.
        const SDL_TimerID timer = SDL_AddTimer(200, pushLater, &later);
        ASSERT_NE(timer, 0);
        window.holdLastScreen(120);
        const Uint64 waited = SDL_GetTicks64() - start;
        SDL_RemoveTimer(timer);
        EXPECT_EQ(window.framesPresented(), before + 1);  // shown first
        EXPECT_GE(waited, 200u);                          // the keys typed before did not end it
        EXPECT_LT(waited, 120000u);                       // the event did, not the time-out
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    SDL_QuitSubSystem(SDL_INIT_TIMER);
}

TEST_F(WindowFrontEndTest, NoTimeToHoldReturnsAtOnce) {
    startOrSkip();
    window.holdLastScreen(0);
    EXPECT_EQ(window.framesPresented(), 0u);
}

// Sets an environment variable for the life of the object (null: unset), then
// puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (had_) {
            ::setenv(name_, old_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// With DISPLAY naming a display that does not exist, the window does not open:
// neither on the driver asked for nor on a video driver SDL falls back to
// that shows nothing (the run would then wait for keys no one can type).
TEST(WindowFrontEndStartTest, FailsCleanlyWithoutADisplay) {
    if (!QUILLON_SDL_VIDEO_TESTS) GTEST_SKIP() << "SDL video under AddressSanitizer";
    struct Case {
        const char* what;
        const char* driver;  // SDL_VIDEODRIVER as the user set it, or null
    };
    const Case cases[] = {
        {"x11 asked for", "x11"},
        {"no driver named", nullptr},
        {"an empty driver list", ""},
    };
    ScopedEnv display("DISPLAY", ":31999");
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    for (const Case& c : cases) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        RunControl run;
        TextScreen text;
        GraphicsPort graphics;
        Font font;
        auto window = makeWindowFrontEnd(run, text, graphics, font, 2);
        ASSERT_NE(window, nullptr);
        if (window->start()) {
            // Only a driver that drives a real screen may have opened it (a
            // console display through KMSDRM, say).
            const char* used = SDL_GetCurrentVideoDriver();
            const std::string name = used != nullptr ? used : "";
            EXPECT_NE(name, "offscreen") << c.what;
            EXPECT_NE(name, "dummy") << c.what;
            EXPECT_NE(name, "evdev") << c.what;
            window->finish();
            continue;
        }
        EXPECT_FALSE(window->error().empty()) << c.what;
        Keyboard keyboard;
        EXPECT_FALSE(window->waitForKey(keyboard, true)) << c.what;
        window->finish();
        EXPECT_FALSE(run.ended()) << c.what;
    }
}

#endif  // QUILLON_HAVE_SDL2

}  // namespace
}  // namespace quillon
