// SPDX-License-Identifier: GPL-3.0-or-later
// Goals: the best total of a deal in a median under 5 ms and at worst under
// 30 ms per deal on one core, over 200 deals (times are this thread's
// processor time, so that other programs on the shared machine do not count);
// and on a machine busy to its last core, the answer there within 50 ms of
// the end of a quick game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/competing_load.h"
#include "engine/best_arrangement.h"
#include "engine/best_arrangement_worker.h"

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

// One way of having the answer at the end of a game.
struct EndOfGame {
    const char* name;
    bool background;  // the finder at the lowest scheduling class
    bool finishNow;   // the end of the game finishes it on its own thread
};

// The three ways side by side, game by game in turn, with another program
// busy on every core: the finder at the lowest class and waited for (as it
// once ran), at normal priority and waited for, and at normal priority
// finished on demand at the end (as the game now runs it). Each game asks
// for its deal as it starts, lasts kQuickGameMs (sixteen clicks 20 ms apart)
// and is timed from its end until the answer is there, given up on after
// kGiveUpMs (counted at that).
constexpr int kQuickGameMs = 320;
constexpr int kGiveUpMs = 5000;
constexpr int kGamesEach = 40;

void BM_BestPossibleAtGameEndUnderLoad(benchmark::State& state) {
    constexpr EndOfGame kWays[] = {{"lowest_wait", true, false},
                                   {"normal_wait", false, false},
                                   {"normal_finish_now", false, true}};
    std::mutex answered;
    std::condition_variable answer;
    std::vector<std::unique_ptr<BestArrangementWorker>> workers;
    for (const EndOfGame& way : kWays) {
        workers.push_back(std::make_unique<BestArrangementWorker>(
            [&] {
                { std::lock_guard lock(answered); }
                answer.notify_all();
            },
            way.background));
    }
    std::vector<std::vector<double>> waits(std::size(kWays));
    for (auto _ : state) {
        CompetingLoad load;
        for (int round = 0; round < kGamesEach; ++round) {
            for (size_t w = 0; w < std::size(kWays); ++w) {
                BestArrangementWorker& worker = *workers[w];
                const int32_t game = round * 7919 % 500000 + 1;
                Random random;
                const Deck deck = DeckFromGameNumber(game, random);
                worker.Request(game, deck);
                std::this_thread::sleep_for(std::chrono::milliseconds(kQuickGameMs));
                const auto end = std::chrono::steady_clock::now();
                if (kWays[w].finishNow) {
                    benchmark::DoNotOptimize(worker.FinishNow(game, deck));
                } else {
                    std::unique_lock lock(answered);
                    answer.wait_until(lock, end + std::chrono::milliseconds(kGiveUpMs),
                                      [&] { return worker.ResultFor(game).has_value(); });
                }
                waits[w].push_back(std::chrono::duration<double, std::milli>(
                                       std::chrono::steady_clock::now() - end)
                                       .count());
            }
        }
    }
    for (size_t w = 0; w < std::size(kWays); ++w) {
        std::vector<double>& ms = waits[w];
        const auto over = std::count_if(ms.begin(), ms.end(), [](double t) { return t > 50.0; });
        std::sort(ms.begin(), ms.end());
        const std::string name = kWays[w].name;
        state.counters[name + "_median_ms"] = ms[ms.size() / 2];
        state.counters[name + "_max_ms"] = ms.back();
        state.counters[name + "_over_50ms"] = static_cast<double>(over);
    }
    state.counters["games_each"] = kGamesEach;
    state.counters["goal_max_ms"] = 50;
}
BENCHMARK(BM_BestPossibleAtGameEndUnderLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwell
