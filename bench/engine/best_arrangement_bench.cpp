// SPDX-License-Identifier: GPL-3.0-or-later
// Goal: the best total of a deal in a median under 5 ms and at worst under
// 30 ms per deal on one core, over 200 deals. Times are this thread's
// processor time, so that other programs on the shared machine do not count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/best_arrangement.h"

namespace gridwell {
namespace {

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_BestArrangementPerDeal(benchmark::State& state) {
    constexpr int kDeals = 200;
    std::vector<double> times;
    int totals = 0;
    for (auto _ : state) {
        times.clear();
        for (int deal = 0; deal < kDeals; ++deal) {
            Random random;
            const Deck deck = DeckFromGameNumber(deal * 2477 % 500000 + 1, random);
            const double start = ThreadMilliseconds();
            const BestResult best = BestArrangement(deck);
            times.push_back(ThreadMilliseconds() - start);
            totals += best.Total;
        }
    }
    benchmark::DoNotOptimize(totals);
    std::sort(times.begin(), times.end());
    state.counters["deals"] = kDeals;
    state.counters["median_ms"] = times[kDeals / 2];
    state.counters["worst_ms"] = times.back();
    state.counters["goal_median_ms"] = 5;
    state.counters["goal_worst_ms"] = 30;
}
BENCHMARK(BM_BestArrangementPerDeal)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwell
