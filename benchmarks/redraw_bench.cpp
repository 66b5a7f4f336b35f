// Time of one full redraw of the editing screen into the text screen.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/key_map.h"
#include "kiss/set_model.h"
#include "platform/machine/console_port.h"
#include "platform/machine/run_control.h"
#include "state/editor_state.h"
#include "ui/screen.h"

namespace quillon {
namespace {

// A set of 128 cels in the left column and 20 in the right, with marks,
// fix values and a block, the cursor mid-list in both.
struct BenchSet {
    SetModel set;
    EditorState state;
    BenchSet() {
        set.cnfOutputName = "KISS.CNF";
        set.screenSize = "640,400";
        set.outerColor = "12";
        set.kcfName = "COL.KCF";
        for (int i = 0; i < 148; ++i) {
            CelEntry* e = set.newCelEntry();
            e->name = "CEL" + std::to_string(i) + ".CEL";
            e->objectNo = static_cast<std::uint16_t>(i);
            e->fixValue = static_cast<std::uint16_t>(i % 3 == 0 ? i : 0);
            if (i % 7 == 0) e->flags |= CelFlag::deleted;
            if (i % 5 == 0) e->flags |= CelFlag::splitMember;
            e->comment = "a comment of some length for the status panel";
            const int column = i < 128 ? 0 : 1;
            set.appendCel(column, e);
            if (i == 64 || i == 138) state.cursorEntry[column] = e;
        }
        state.blockOn[0] = true;
        state.blockCount[0] = 4;
    }
};

void BM_FullRedraw(benchmark::State& st) {
    BenchSet b;
    RunControl run;
    ConsolePort console(run);
    console.setLineWrap(false);
    Screen screen(console, b.set, b.state, mainBar());
    for (auto _ : st) {
        console.setWindow(1, 1, 80, 25);
        console.clearWindow();
        screen.drawEditing();
        benchmark::DoNotOptimize(console.screen().cell(40, 8));
    }
}
BENCHMARK(BM_FullRedraw);

}  // namespace
}  // namespace quillon

BENCHMARK_MAIN();
