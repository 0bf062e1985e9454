// SPDX-License-Identifier: GPL-3.0-or-later
// A click on a square while the computer searches at Expert: the time from
// the click to the window's surface holding the placed card, which must stay
// well inside one frame (16.7 ms at 60 per second).
#include <benchmark/benchmark.h>

#include "bench/ui/searching_window.h"

namespace gridwell {
namespace {

void BM_ClickToPaintedCardWhileExpertSearches(benchmark::State& state) {
    SearchingWindow& s = Searching();
    int64_t spins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const NextPlacement next = PrepareNextPlacement(s);
        state.ResumeTiming();
        spins += ClickUntilShown(s, next);
    }
    state.counters["event_loop_turns"] =
        benchmark::Counter(static_cast<double>(spins), benchmark::Counter::kAvgIterations);
    if (!s.program.Search->SearchRunning()) {
        state.SkipWithError("the search was not running throughout");
    }
}
BENCHMARK(BM_ClickToPaintedCardWhileExpertSearches)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace gridwell
