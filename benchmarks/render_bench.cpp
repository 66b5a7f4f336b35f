// Timing of the picture path: a cel drawn into the planes, the frame composed, a key shown in the
// window.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/cel_renderer.h"
#include "gfx/colour_quantiser.h"
#include "gfx/palette_bank.h"
#include "gfx/quantised_pictures.h"
#include "gfx/screen_writer.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/run_control.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/font.h"
#include "platform/picture/frame.h"
#include "platform/window/window_front_end.h"

#ifdef QUILLON_HAVE_SDL2
#include <SDL.h>
#endif

namespace quillon {
namespace {

constexpr int celWidth = 320;
constexpr int celHeight = 400;
constexpr std::size_t planeBytesDrawn = 4 * (celWidth / 8) * celHeight;  // 64000
constexpr std::size_t frameBytes = Frame::width * Frame::height * 3;     // 768000

// A directory holding one 320 x 400 cel of varied pixels, removed at the end.
struct CelDirectory {
    std::filesystem::path dir;
    CelDirectory() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "quillon-bench-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        std::string bytes = {static_cast<char>(celWidth & 0xFF), static_cast<char>(celWidth >> 8),
                             static_cast<char>(celHeight & 0xFF),
                             static_cast<char>(celHeight >> 8)};
        for (int i = 0; i < celWidth / 2 * celHeight; ++i) bytes += static_cast<char>(i * 37);
        std::ofstream(dir / "BENCH.CEL", std::ios::binary) << bytes;
    }
    ~CelDirectory() { std::filesystem::remove_all(dir); }
};

// A text screen full of ASCII, katakana and kanji, as the editor's list shows it.
void fillText(TextScreen& text) {
    text.setLineWrap(false);
    for (int y = 1; y <= 25; ++y) {
        text.moveCursor(1, y);
        text.setTextColor(y % 8);
        text.setReverse(y % 5 == 0);
        for (int i = 0; i < 10; ++i)
            text.write(i % 2 ? "HAT.CEL\xB1" : "\x95\x5C\x8E\xA6\x92\x86.");
    }
    text.setReverse(false);
}

// The ports a cel is read and drawn through, on the directory of the bench cel.
struct CelStage {
    CelDirectory cel;
    GraphicsPort graphics;
    DosFiles files{cel.dir.string()};
    PaletteBank palette{graphics, files};
    CelRenderer renderer{graphics, files, palette};
    CelStage() { graphics.open(); }
};

// Reports the bytes each iteration produced.
void countBytes(benchmark::State& state, std::size_t bytesPerIteration) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerIteration));
}

// The floor for a path producing that many bytes: copying them with memcpy.
void memcpyFloor(benchmark::State& state, std::size_t bytes) {
    std::vector<std::uint8_t> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
    }
    countBytes(state, bytes);
}

const Font& benchFont() {
    static const Font font = [] {
        Font f;
        f.load(QUILLON_DEFAULT_FONT);
        return f;
    }();
    return font;
}

// A cel read from its file and drawn into the four planes.
void BM_DrawCel320x400(benchmark::State& state) {
    CelStage stage;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.renderer.draw("BENCH.CEL", DisplayCorner::lowerRight));
        benchmark::ClobberMemory();
    }
    countBytes(state, planeBytesDrawn);
}
BENCHMARK(BM_DrawCel320x400);

// The plane conversion alone: 320 x 400 pixels of old 4-bit rows already in
// memory into the four planes (the draw without its file).
void BM_PlaneConversion320x400(benchmark::State& state) {
    GraphicsPort graphics;
    graphics.open();
    std::vector<std::uint8_t> rows(celWidth / 2 * celHeight);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<std::uint8_t>(i * 37);
    for (auto _ : state) {
        writePackedRows(graphics, 40, 0, celWidth / 8, celHeight, rows.data(), celWidth / 2);
        benchmark::ClobberMemory();
    }
    countBytes(state, planeBytesDrawn);
}
BENCHMARK(BM_PlaneConversion320x400);

// A 320 x 400 cel moved to the next corner by copying plane memory.
void BM_MoveCel320x400(benchmark::State& state) {
    CelStage stage;
    stage.renderer.draw("BENCH.CEL", DisplayCorner::lowerRight);
    int corner = DisplayCorner::lowerRight;
    for (auto _ : state) {
        corner = DisplayCorner::next(corner);
        benchmark::DoNotOptimize(stage.renderer.moveTo(corner));
        benchmark::ClobberMemory();
    }
    countBytes(state, planeBytesDrawn);
}
BENCHMARK(BM_MoveCel320x400);

// ---- One 640 x 400 cel of each depth beside the old 4-bit path ------------

// The three forms a full-screen cel can take: the old 4-bit one, and 4-bit
// and 8-bit ones with the 32-byte header.
enum class FullScreenCel { old4, headed4, headed8 };

// The bytes of a 640 x 400 cel of the form, its pixels varied and one in
// sixteen or so of colour 0 (transparent in a headed cel).
std::string fullScreenCel(FullScreenCel form) {
    std::string bytes;
    auto word = [&bytes](int v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    };
    if (form == FullScreenCel::old4) {
        word(640);
        word(400);
    } else {
        bytes = "KiSS";
        bytes += '\x20';
        bytes += static_cast<char>(form == FullScreenCel::headed4 ? 4 : 8);
        word(0);
        for (int v : {640, 400, 0, 0}) word(v);
        bytes.resize(32, '\0');
    }
    const int rowBytes = form == FullScreenCel::headed8 ? 640 : 320;
    for (int i = 0; i < rowBytes * 400; ++i) bytes += static_cast<char>(i * 37 + i / 640);
    return bytes;
}

// The bytes of the cel's pixels: what a memcpy of them costs is the floor.
std::size_t pixelBytesOf(FullScreenCel form) {
    return (form == FullScreenCel::headed8 ? 640 : 320) * std::size_t{400};
}

// RET on a 640 x 400 cel of each form: read from its file and drawn (the
// colours as they stand). Compare with BM_MemcpyCelBytes640x400 of the same
// argument, and the headed forms with the old one.
void BM_DrawCelOfEachDepth640x400(benchmark::State& state) {
    const auto form = static_cast<FullScreenCel>(state.range(0));
    CelStage stage;
    std::ofstream(stage.cel.dir / "FULL.CEL", std::ios::binary) << fullScreenCel(form);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.renderer.draw("FULL.CEL", DisplayCorner::upperLeft));
        benchmark::ClobberMemory();
    }
    state.SetLabel(form == FullScreenCel::old4      ? "old 4-bit"
                   : form == FullScreenCel::headed4 ? "headed 4-bit"
                                                    : "headed 8-bit");
    countBytes(state, pixelBytesOf(form));
}
BENCHMARK(BM_DrawCelOfEachDepth640x400)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The floor of each form: a memcpy of its pixel bytes.
void BM_MemcpyCelBytes640x400(benchmark::State& state) {
    memcpyFloor(state, pixelBytesOf(static_cast<FullScreenCel>(state.range(0))));
}
BENCHMARK(BM_MemcpyCelBytes640x400)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// RET on the largest real cel of each depth, to the frame composed: the cel
// read and drawn in its set's colours (a 32-bit cel through the palette made
// for it), then the whole frame composed with a full text screen over it.
// Compare with BM_MemcpyFrameBytes.
struct RealCel {
    const char* set;
    const char* cel;
    const char* kcf;
};
constexpr RealCel largestCels[] = {
    {"sk_kimux", "HAIR_B.CEL", "COL.KCF"},    // old 4-bit, 226 x 297
    {"litks13e", "BACK.CEL", "LITKS13.KCF"},  // 4-bit, 640 x 400
    {"lina", "BKG.CEL", "LINA.KCF"},          // 8-bit, 420 x 411
    {"altmap", "text1d.cel", ""},             // 32-bit, 360 x 243
};

void BM_RetLargestCelToFrame(benchmark::State& state) {
    const RealCel& real = largestCels[state.range(0)];
    const std::filesystem::path dir = std::filesystem::path(QUILLON_CORPUS_DIR) / "sets" / real.set;
    if (!std::filesystem::exists(dir)) {
        state.SkipWithError("no corpus");
        return;
    }
    GraphicsPort graphics;
    graphics.open();
    DosFiles files{dir.string()};
    PaletteBank palette{graphics, files};
    CelRenderer renderer{graphics, files, palette};
    TextScreen text;
    fillText(text);
    Frame frame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            renderer.draw(real.cel, DisplayCorner::lowerRight, {real.kcf, 0, 2}));
        composeFrame(text, graphics, benchFont(), frame);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::string(real.set) + "/" + real.cel + " " +
                   std::to_string(renderer.size().width) + " x " +
                   std::to_string(renderer.size().height));
    if (renderer.quantisationError() >= 0) {
        state.counters["mean_square_error"] = renderer.quantisationError();
    }
    countBytes(state, frameBytes);
}
BENCHMARK(BM_RetLargestCelToFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The worst case of a 32-bit cel: a whole screen of smoothly changing
// colours with noise (tens of thousands of colours), as a cel file; each
// seed gives other noise.
std::string manyColoursCel(unsigned seed = 1) {
    std::string bytes = "KiSS";
    bytes += '\x21';
    bytes += '\x20';
    bytes.append(2, '\0');
    for (int v : {640, 400, 0, 0}) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>(v >> 8);
    }
    bytes.resize(32, '\0');
    unsigned noise = seed;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 640; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int n = static_cast<int>((noise >> 16) & 15);
            bytes += static_cast<char>((x * 255 / 639 + n) & 0xFF);
            bytes += static_cast<char>((y * 255 / 399 + n) & 0xFF);
            bytes += static_cast<char>(((x + y) * 255 / 1038) & 0xFF);
            bytes += static_cast<char>(x < 20 ? 0 : 255);
        }
    }
    return bytes;
}

// That cel quantised and shown, again and again (from the second RET on, its
// quantised picture is kept).
void BM_Ret32BitScreenOfManyColours(benchmark::State& state) {
    CelStage stage;
    std::ofstream(stage.cel.dir / "MANY.CEL", std::ios::binary) << manyColoursCel();
    TextScreen text;
    fillText(text);
    Frame frame;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            stage.renderer.draw("MANY.CEL", DisplayCorner::lowerRight, {"", 0, 2}));
        composeFrame(text, stage.graphics, benchFont(), frame);
        benchmark::ClobberMemory();
    }
    state.counters["mean_square_error"] = stage.renderer.quantisationError();
    countBytes(state, frameBytes);
}
BENCHMARK(BM_Ret32BitScreenOfManyColours)->Unit(benchmark::kMicrosecond);

// RET on a new such cel each time: more cels in turn than the renderer keeps
// quantised pictures of, so that every one is quantised again.
void BM_Ret32BitScreenOfManyColoursEachNew(benchmark::State& state) {
    CelStage stage;
    constexpr int cels = static_cast<int>(QuantisedPictures::capacity) + 1;
    for (int i = 0; i < cels; ++i) {
        std::ofstream(stage.cel.dir / ("MANY" + std::to_string(i) + ".CEL"), std::ios::binary)
            << manyColoursCel(static_cast<unsigned>(i + 1));
    }
    TextScreen text;
    fillText(text);
    Frame frame;
    int next = 0;
    for (auto _ : state) {
        const std::string name = "MANY" + std::to_string(next) + ".CEL";
        next = (next + 1) % cels;
        benchmark::DoNotOptimize(stage.renderer.draw(name, DisplayCorner::lowerRight, {"", 0, 2}));
        composeFrame(text, stage.graphics, benchFont(), frame);
        benchmark::ClobberMemory();
    }
    state.counters["mean_square_error"] = stage.renderer.quantisationError();
    countBytes(state, frameBytes);
}
BENCHMARK(BM_Ret32BitScreenOfManyColoursEachNew)->Unit(benchmark::kMicrosecond);

// The palette and the numbers of that cel's pixels alone, without the file
// and the screen.
void BM_QuantiseManyColours640x400(benchmark::State& state) {
    const std::string bytes = manyColoursCel();
    const auto* bgra = reinterpret_cast<const std::uint8_t*>(bytes.data()) + 32;
    QuantisedPicture q;
    for (auto _ : state) {
        benchmark::DoNotOptimize(quantisePicture(bgra, 640, 400, q));
        benchmark::ClobberMemory();
    }
    state.counters["mean_square_error"] = q.meanSquareError;
}
BENCHMARK(BM_QuantiseManyColours640x400)->Unit(benchmark::kMicrosecond);

// The floor for drawing: copying as many bytes as the planes receive.
void BM_MemcpyPlaneBytes(benchmark::State& state) {
    memcpyFloor(state, planeBytesDrawn);
}
BENCHMARK(BM_MemcpyPlaneBytes);

// The whole frame: graphics beneath a full text screen.
void BM_ComposeFrame(benchmark::State& state) {
    CelStage stage;
    stage.renderer.draw("BENCH.CEL", DisplayCorner::lowerRight);
    TextScreen text;
    fillText(text);
    Frame frame;
    for (auto _ : state) {
        composeFrame(text, stage.graphics, benchFont(), frame);
        benchmark::ClobberMemory();
    }
    countBytes(state, frameBytes);
}
BENCHMARK(BM_ComposeFrame);

// The graphics screen alone (the part of the frame beneath the text).
void BM_ComposeGraphics(benchmark::State& state) {
    GraphicsPort graphics;
    graphics.open();
    for (int i = 0; i < GraphicsPort::planeSize; ++i)
        graphics.plane(Plane::B000)[i] = static_cast<std::uint8_t>(i);
    Frame frame;
    for (auto _ : state) {
        composeGraphics(graphics, frame);
        benchmark::ClobberMemory();
    }
    countBytes(state, frameBytes);
}
BENCHMARK(BM_ComposeGraphics);

// The floor for composing: copying as many bytes as the frame holds.
void BM_MemcpyFrameBytes(benchmark::State& state) {
    memcpyFloor(state, frameBytes);
}
BENCHMARK(BM_MemcpyFrameBytes);

#ifdef QUILLON_HAVE_SDL2
// From a key press to the frame that shows its effect presented in the
// window: the screen changes as the program answers a key, and the next
// wait composes, uploads and presents the new frame and takes the next key
// event. Needs a display (Xvfb).
void BM_WindowKeyToFrame(benchmark::State& state) {
    RunControl run;
    TextScreen text;
    GraphicsPort graphics;
    graphics.open();
    fillText(text);
    WindowFrontEnd window(run, text, graphics, benchFont(), static_cast<int>(state.range(0)));
    if (!window.start()) {
        state.SkipWithError(("no display: " + window.error()).c_str());
        return;
    }
    state.SetLabel(window.rendererName() + " renderer");
    Keyboard keyboard;
    SDL_Event key;
    std::memset(&key, 0, sizeof key);
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_DOWN;
    window.waitForKey(keyboard, true);  // the first frame
    int row = 1;
    for (auto _ : state) {
        row = row % 25 + 1;  // the program answers the last key by moving its bar
        text.moveCursor(1, row);
        text.setReverse(true);
        text.write("X");
        text.setReverse(false);
        SDL_PushEvent(&key);
        // Presents the changed frame, then takes the next key at once.
        window.waitForKey(keyboard, false);
        while (keyboard.hasKey()) keyboard.takeKey();
    }
    state.counters["frames"] = static_cast<double>(window.framesPresented());
    window.finish();
}
BENCHMARK(BM_WindowKeyToFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
