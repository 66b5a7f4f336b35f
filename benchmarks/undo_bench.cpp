// The run's history on a large set: what recording an edit costs beside the edit, what a step of a
// renumber holds beside the set, and undo and redo of it.
#include <benchmark/benchmark.h>

#include <string>

#include "kiss/renumbering.h"
#include "kiss/set_image.h"
#include "kiss/set_model.h"

namespace {

using namespace quillon;

// A set of n cels in the left column, numbered backwards (so that a
// renumbering changes every cel), each with a comment, and positions.
void fill(SetModel& set, int n) {
    for (int i = 0; i < n; ++i) {
        CelEntry* e = set.newCelEntry();
        e->name = "C" + std::to_string(i) + ".CEL";
        e->objectNo = static_cast<std::uint16_t>(n - 1 - i);
        e->comment = "a comment of the cel " + std::to_string(i);
        set.appendCel(0, e);
    }
    for (int o = 0; o < PositionTable::objects; ++o) {
        for (int s = 0; s < PositionTable::sets; ++s) set.positions.at(o, s) = "10,20";
    }
}

// Bytes of a text on the heap, beside its record.
std::size_t heapBytes(const std::string& s) {
    return s.capacity() > 15 ? s.capacity() + 1 : 0;
}

// Bytes a copy of the set's cels would take.
std::size_t setBytes(const SetModel& set) {
    std::size_t n = 0;
    for (const CelEntry* e = set.columns[0].first; e != nullptr; e = e->next) {
        n += sizeof(CelEntry) + heapBytes(e->name.str()) + heapBytes(e->comment.str());
    }
    return n;
}

// Bytes the change holds.
std::size_t changeBytes(const SetChange& c) {
    std::size_t n = sizeof(SetChange) +
                    c.objectNumbers.capacity() * sizeof(SetChange::ObjectNumber) +
                    c.numbers.capacity() * sizeof(SetChange::Numbers) +
                    c.positions.capacity() * sizeof(SetChange::Position);
    for (const SetChange::Text& t : c.texts) {
        n += sizeof(t) + heapBytes(t.value.before) + heapBytes(t.value.after);
    }
    for (const SetChange::Order& o : c.order) {
        n += sizeof(o) + (o.run.before.size() + o.run.after.size()) * sizeof(CelEntry*);
    }
    return n;
}

// The renumbering alone: the cost of the edit without a history.
void BM_Renumber(benchmark::State& state) {
    SetModel set;
    fill(set, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Renumbering r = renumberObjects(set);
        benchmark::DoNotOptimize(r);
    }
}

// The renumbering recorded as one step: the image of every cel, the
// positions and the kept lines before, the comparison after.
void BM_RenumberRecorded(benchmark::State& state) {
    SetModel set;
    fill(set, static_cast<int>(state.range(0)));
    std::size_t held = 0;
    for (auto _ : state) {
        const SetImage image(set, SetPart::allCels | SetPart::positions | SetPart::keptLines,
                             nullptr);
        Renumbering r = renumberObjects(set);
        SetChange change = image.changeSince(set);
        held = changeBytes(change);
        change.undo(set);  // the next round renumbers the same set again
        benchmark::DoNotOptimize(r);
    }
    state.counters["stepBytes"] = static_cast<double>(held);
    state.counters["setBytes"] = static_cast<double>(setBytes(set));
}

// Undo and redo of a renumbering of every cel.
void BM_UndoRedoRenumber(benchmark::State& state) {
    SetModel set;
    fill(set, static_cast<int>(state.range(0)));
    const SetImage image(set, SetPart::allCels | SetPart::positions | SetPart::keptLines, nullptr);
    renumberObjects(set);
    const SetChange change = image.changeSince(set);
    for (auto _ : state) {
        change.undo(set);
        change.redo(set);
    }
}

// A comment typed on one cel of the large set, recorded: the cost stays that
// of one cel whatever the set's size.
void BM_CommentRecorded(benchmark::State& state) {
    SetModel set;
    fill(set, static_cast<int>(state.range(0)));
    CelEntry* cel = set.columns[0].first->next;
    int i = 0;
    for (auto _ : state) {
        const SetImage image(set, SetPart::oneCel, cel);
        cel->comment = "typed " + std::to_string(++i);
        SetChange change = image.changeSince(set);
        benchmark::DoNotOptimize(change);
    }
}

// A block of 10 cels moved to the right column and back, each recorded:
// the two column orders are walked, the step keeps the 10 entries.
void BM_BlockMoveRecorded(benchmark::State& state) {
    SetModel set;
    fill(set, static_cast<int>(state.range(0)));
    std::size_t held = 0;
    for (auto _ : state) {
        const SetImage image(set, SetPart::order, nullptr);
        CelEntry* first = set.columns[0].first;
        for (int k = 0; k < 5000 && first->next != nullptr; ++k) first = first->next;
        CelEntry* last = first;
        for (int k = 0; k < 9; ++k) last = last->next;
        first->prev->next = last->next;
        last->next->prev = first->prev;
        first->prev = nullptr;
        last->next = nullptr;
        set.columns[1] = {first, last};
        SetChange change = image.changeSince(set);
        held = changeBytes(change);
        change.undo(set);
    }
    state.counters["stepBytes"] = static_cast<double>(held);
}

BENCHMARK(BM_Renumber)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenumberRecorded)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoRedoRenumber)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommentRecorded)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockMoveRecorded)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
