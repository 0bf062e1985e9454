// SPDX-License-Identifier: GPL-3.0-or-later
// A click on a square while the computer searches at Expert: the time from
// the click to the window's surface holding the placed card, which must stay
// well inside one frame (16.7 ms at 60 per second). And the time from H to
// the hint's mark on the surface (goal: 150 ms), the fair player's search
// sharing the machine with the Expert search as it does in the game.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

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

// Each iteration asks for a hint for the card in hand, waits until the table
// has painted it, then places the card where the hint said, so that a run
// walks through every stage of a deal.
constexpr int kGiveUpMs = 5000;

void BM_HintOnScreenWhileExpertSearches(benchmark::State& state) {
    SearchingWindow& s = Searching();
    static PaintCount* paints = new PaintCount(s.window->Table());
    std::vector<double> millis;
    for (auto _ : state) {
        state.PauseTiming();
        PrepareNextPlacement(s);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        // The menu command H triggers; the key itself needs an active window,
        // which the offscreen platform does not give.
        s.window->Menus().Hint->trigger();
        // Shown once the table has painted in or after the turn of the event
        // loop that brought the hint.
        int64_t paintsBeforeHint = -1;
        while (paintsBeforeHint < 0 || paints->Paints() == paintsBeforeHint) {
            const int64_t before = paints->Paints();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (paintsBeforeHint < 0 && s.program.Game.CurrentHint().has_value()) {
                paintsBeforeHint = before;
            }
            if (clock.elapsed() > kGiveUpMs) {
                state.SkipWithError("no hint within the time given");
                return;
            }
        }
        millis.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        const GridPosition hinted = s.program.Game.CurrentHint()->Square;
        ClickUntilShown(s, {hinted, SquareRect(hinted).center()});
        state.ResumeTiming();
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["worst_ms"] = millis.back();
    state.counters["goal_ms"] = 150;
}
BENCHMARK(BM_HintOnScreenWhileExpertSearches)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
}  // namespace gridwell
