// Reading and writing a large CNF: the split-group pass with its marks, and the writer's layout.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/console_report.h"
#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace {

using namespace quillon;

// A CNF of n cel lines with distinct object numbers and ten full set records.
std::string largeCnf(int n) {
    std::string s = "(640,400)\r\n%KISS.KCF\r\n[0\r\n";
    for (int i = 0; i < n; ++i) {
        s += "#" + std::to_string(i) + ".1\tC" + std::to_string(i) +
             ".CEL     : 0 1 2 3 4 5 6 7 8 9 ;a comment\r\n";
    }
    for (int set = 0; set < 10; ++set) {
        s += "$0";
        for (int o = 0; o < 128; ++o) {
            s += " " + std::to_string(o) + "," + std::to_string(set);
            if (o % 10 == 9) s += "\r\n";
        }
        s += "\r\n";
    }
    return s;
}

// A reader with its set and ports, reading from the current directory.
struct CnfStage {
    RunControl run;
    ConsolePort console{run};
    ConsoleReport report{console};
    DosFiles files{"."};
    SetModel set;
    CnfReader reader{set, report, files};
};

// The whole read: line loop, parsers, the split pass and its n(n-1)/2 ','.
void BM_ReadCnf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string bytes = largeCnf(n);
    for (auto _ : state) {
        CnfStage stage;
        stage.reader.readBytes(bytes);
        benchmark::DoNotOptimize(stage.set.columns[0].last);
    }
    state.counters["comparisons"] = static_cast<double>(n) * (n - 1) / 2;
}
BENCHMARK(BM_ReadCnf)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
// Ten and fifty times the cels of the first: the read grows with the lines.
BENCHMARK(BM_ReadCnf)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
// 100,000 distinct cels: 5e9 comparisons.
BENCHMARK(BM_ReadCnf)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The split-group pass alone, on a set already read.
void BM_LinkSplitGroups(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CnfStage stage;
    for (int i = 0; i < n; ++i) {
        stage.reader.parseCelLine("#" + std::to_string(i) + " C.CEL", 1);
    }
    for (auto _ : state) {
        stage.reader.linkSplitGroups();  // distinct numbers: nothing joins, every run is the same
    }
}
BENCHMARK(BM_LinkSplitGroups)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same number of ',' written one at a time through the console, for
// comparison: what the marks would cost without writing them as runs.
void BM_CommasOneByOne(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const std::size_t comparisons = n * (n - 1) / 2;
    for (auto _ : state) {
        RunControl run;
        ConsolePort console(run);
        for (std::size_t i = 0; i < comparisons; ++i) console.write(',');
        benchmark::DoNotOptimize(console.screen().cell(1, 1));
    }
}
BENCHMARK(BM_CommasOneByOne)->Arg(2000)->Unit(benchmark::kMillisecond);

// The writer's layout of the set read back.
void BM_WriteCnf(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CnfStage stage;
    stage.reader.readBytes(largeCnf(n));
    for (auto _ : state) {
        std::string text = cnf_layout::fileText(stage.set, "KISS.CNF");
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteCnf)->Arg(2000)->Unit(benchmark::kMillisecond);

// ---- A set of today against one of cel lines only, of the same size -------

// The largest CNF of the shared corpus: 80 KB, 652 cel lines and 2,872
// comment lines, nearly all FKiSS. Empty when the corpus is not there.
std::string largestCorpusCnf() {
    const std::filesystem::path file =
        std::filesystem::path(QUILLON_CORPUS_DIR) / "cnf" / "generator__asailor.cnf";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A CNF of cel lines and ten records with as many bytes as `size`, or a few more.
std::string celLinesOfSize(std::size_t size) {
    int n = 1;
    while (largeCnf(n).size() < size) n += 1 + static_cast<int>((size - largeCnf(n).size()) / 60);
    return largeCnf(n);
}

// Bytes the allocator hands out now.
std::size_t allocatedBytes() {
    return mallinfo2().uordblks;
}

// The read of a file in memory; "held" is what the set holds afterwards.
void readBench(benchmark::State& state, const std::string& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    std::size_t held = 0;
    for (auto _ : state) {
        const std::size_t before = allocatedBytes();
        CnfStage stage;
        stage.reader.readBytes(bytes);
        held = allocatedBytes() - before;
        benchmark::DoNotOptimize(stage.set.columns[0].last);
    }
    state.counters["fileBytes"] = static_cast<double>(bytes.size());
    state.counters["heldBytes"] = static_cast<double>(held);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The writer's text of the set read from the file.
void writeBench(benchmark::State& state, const std::string& bytes) {
    if (bytes.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    CnfStage stage;
    stage.reader.readBytes(bytes);
    std::size_t written = 0;
    for (auto _ : state) {
        std::string text = cnf_layout::fileText(stage.set, "KISS.CNF");
        written = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["writtenBytes"] = static_cast<double>(written);
}

void BM_ReadLargestCorpusCnf(benchmark::State& state) {
    readBench(state, largestCorpusCnf());
}
BENCHMARK(BM_ReadLargestCorpusCnf)->Unit(benchmark::kMicrosecond);

void BM_ReadCelLinesOfTheSameSize(benchmark::State& state) {
    readBench(state, celLinesOfSize(largestCorpusCnf().size()));
}
BENCHMARK(BM_ReadCelLinesOfTheSameSize)->Unit(benchmark::kMicrosecond);

void BM_WriteLargestCorpusCnf(benchmark::State& state) {
    writeBench(state, largestCorpusCnf());
}
BENCHMARK(BM_WriteLargestCorpusCnf)->Unit(benchmark::kMicrosecond);

void BM_WriteCelLinesOfTheSameSize(benchmark::State& state) {
    writeBench(state, celLinesOfSize(largestCorpusCnf().size()));
}
BENCHMARK(BM_WriteCelLinesOfTheSameSize)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
