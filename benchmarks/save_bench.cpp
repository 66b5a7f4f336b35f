// The cost of a save of a large set beside its floor, the same bytes written and flushed once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/console_report.h"
#include "kiss/cnf_layout.h"
#include "kiss/cnf_reader.h"
#include "kiss/cnf_writer.h"
#include "kiss/set_model.h"
#include "platform/dos/dos_files.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"

namespace {

using namespace quillon;

// A CNF of n cel lines C00000.CEL... with a thousand object numbers.
std::string cnfOf(int n) {
    std::string s = "(640,400)\r\n%KISS.KCF\r\n[0\r\n";
    for (int i = 0; i < n; ++i) {
        std::string name = std::to_string(i);
        name = "C" + std::string(5 - std::min<std::size_t>(5, name.size()), '0') + name + ".CEL";
        s += "#" + std::to_string(i % 1000) + "\t" + name + "     : 0 1 2 3 4 5 6 7 8 9 ;cel\r\n";
    }
    return s;
}

// A set of n cels read into the model in a folder of its own (removed at the
// end), which holds the CNF, the palette and, when asked, every cel's file.
struct SaveStage {
    std::filesystem::path dir;
    RunControl run;
    ConsolePort console{run};
    ConsoleReport report{console};
    DosFiles files;
    SetModel set;

    SaveStage(int n, bool celFiles) : files(makeDir()) {
        const std::string cnf = cnfOf(n);
        std::ofstream(dir / "KISS.CNF", std::ios::binary) << cnf;
        std::ofstream(dir / "KISS.KCF", std::ios::binary) << std::string(48, '\0');
        CnfReader reader(set, report, files);
        reader.readBytes(cnf);
        set.cnfOutputName = "KISS.CNF";
        if (!celFiles) return;
        for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
            std::ofstream(dir / e->name.str(), std::ios::binary) << "cel";
        }
    }
    ~SaveStage() { std::filesystem::remove_all(dir); }

    // Makes the folder; its path for the file services.
    std::string makeDir() {
        std::string tmpl =
            (std::filesystem::temp_directory_path() / "quillon-save-XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        return dir.string();
    }
};

// A whole first save of a run: the checks of the output's name against the
// set's files, the temporary file, the backup and the move over the output.
void BM_SaveCnf(benchmark::State& state) {
    SaveStage stage(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        stage.set.saveAllowed = true;
        CnfWriter writer(stage.set, stage.report, stage.files);
        if (writer.save() != SaveResult::written) state.SkipWithError("the save failed");
    }
}
BENCHMARK(BM_SaveCnf)
    ->ArgNames({"cels", "celFiles"})
    ->Args({2000, 0})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond);

// The floor: the text of the same save written as one new file and flushed.
void BM_WriteTheSameBytes(benchmark::State& state) {
    SaveStage stage(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        const std::string text = cnf_layout::fileText(stage.set, "KISS.CNF");
        if (stage.files.writeFile("OTHER.CNF", text) != IoResult::ok) {
            state.SkipWithError("the write failed");
        }
    }
}
BENCHMARK(BM_WriteTheSameBytes)
    ->ArgName("cels")
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
