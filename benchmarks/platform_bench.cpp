// Throughput of the platform's inner loops: text-screen output, DOS text lines, CP932 conversion.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/charset/cp932.h"
#include "platform/dos/dos_files.h"
#include "platform/dos/dos_text.h"
#include "platform/machine/text_screen.h"

namespace quillon {
namespace {

// Progress marks of a long read: one byte per call, wrapping and scrolling.
void BM_TextScreenProgressDots(benchmark::State& state) {
    TextScreen screen;
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) screen.write('.');
    }
    state.SetBytesProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_TextScreenProgressDots);

// Line ends only: every byte scrolls the window (the worst case per byte).
void BM_TextScreenLineEnds(benchmark::State& state) {
    TextScreen screen;
    const bool fullWidth = state.range(0) != 0;
    if (!fullWidth) screen.setWindow(2, 2, 79, 24);
    const std::string text(10000, '\n');
    for (auto _ : state) screen.write(text);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_TextScreenLineEnds)->Arg(1)->Arg(0);

// Double-byte text in a narrow window with wrap on.
void BM_TextScreenDoubleByte(benchmark::State& state) {
    TextScreen screen;
    screen.setWindow(41, 1, 80, 24);
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "\x95\x5C";  // 表
    for (auto _ : state) screen.write(text);
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_TextScreenDoubleByte);

// A 10 MB file that is one line, and a file of many short lines.
void BM_SplitLines(benchmark::State& state) {
    std::string bytes;
    if (state.range(0) == 0) {
        bytes.assign(10 * 1024 * 1024, 'x');
    } else {
        while (bytes.size() < 10 * 1024 * 1024) bytes += "#0 HAT.CEL : 0 1 2 3 4 5 6 7 8 9 ;\r\n";
    }
    for (auto _ : state) benchmark::DoNotOptimize(dos_text::splitLines(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}
BENCHMARK(BM_SplitLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Converting the help pages' worth of Japanese text.
void BM_Cp932FromUtf8(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "編集データをセーブしますか？ ";
    for (auto _ : state) benchmark::DoNotOptimize(cp932::fromUtf8(text));
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_Cp932FromUtf8);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
