// SPDX-License-Identifier: GPL-3.0-or-later
// While an Expert search runs, a timer on the window's thread must fire
// within 5 ms of its due time. Each tick schedules the next one 10 ms ahead;
// the counters give how late the ticks came, in milliseconds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <vector>

#include "bench/engine/bench_tallyx.h"
#include "engine/strength.h"
#include "ui/thinking/computer_search_qt.h"

namespace gridwell {
namespace {

constexpr int kTicks = 300;
constexpr int kTickMilliseconds = 10;

// Lateness of each tick in milliseconds.
std::vector<double> MeasureTicks() {
    std::vector<double> lateness;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    qint64 due = 0;
    std::function<void()> schedule = [&] {
        due = clock.nsecsElapsed() + kTickMilliseconds * 1'000'000LL;
        QTimer::singleShot(kTickMilliseconds, Qt::PreciseTimer, &loop, [&] {
            lateness.push_back(static_cast<double>(clock.nsecsElapsed() - due) / 1e6);
            if (static_cast<int>(lateness.size()) == kTicks) {
                loop.quit();
            } else {
                schedule();
            }
        });
    };
    schedule();
    loop.exec();
    return lateness;
}

// range(0): 1 runs the worker at the lowest scheduling class (as the game
// does), 0 at the window thread's own priority.
void BM_TimerLatenessDuringExpertSearch(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "engine_responsiveness_bench";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    SearchOptions options;
    options.BackgroundWorker = state.range(0) != 0;
    std::vector<double> lateness;
    int64_t trials = 0;
    int bests = 0;
    for (auto _ : state) {
        ComputerSearchQt search(BenchTallyx(), options);
        QObject::connect(&search, &ComputerSearchQt::BestSolutionChanged, [&] { ++bests; });
        search.StartComputerSearch(271828, kExpert);
        const std::vector<double> round = MeasureTicks();
        lateness.insert(lateness.end(), round.begin(), round.end());
        search.StopComputerSearch();
        trials += search.Results().TrialsRun();
    }
    std::sort(lateness.begin(), lateness.end());
    state.counters["late_max_ms"] = lateness.back();
    state.counters["late_p99_ms"] = lateness[lateness.size() * 99 / 100];
    state.counters["late_mean_ms"] = std::accumulate(lateness.begin(), lateness.end(), 0.0) /
                                     static_cast<double>(lateness.size());
    state.counters["ticks_over_5ms"] = static_cast<double>(
        std::count_if(lateness.begin(), lateness.end(), [](double ms) { return ms > 5.0; }));
    state.counters["bests_shown"] = bests;
}
BENCHMARK(BM_TimerLatenessDuringExpertSearch)
    ->ArgName("background_worker")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwell
