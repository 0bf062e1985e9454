// SPDX-License-Identifier: GPL-3.0-or-later
// Goal: one trial at most 1.3 times as long as the same library calls into a
// library that does nothing. The two are timed in alternating blocks on this
// thread's processor time and the counters are the medians over the blocks.
// Time off the processor does not count, but a busy machine still moves the
// ratio (a thread sharing the core slows the trial more than the bare calls):
// compare trial_ns of runs made close together. The timed loops sit out of
// line on boundaries of their own, so changes to the engine's code do not
// move the bare calls' time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "bench/engine/bench_tallyx.h"
#include "engine/computer_search.h"
#include "engine/strength.h"

namespace gridwell {
namespace {

constexpr int kBlocks = 401;
constexpr int kTrialsPerBlock = 1000;
constexpr int32_t kGame = 271828;

double ThreadNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const TallyxFunctions& EmptyTallyx() {
    static const TallyxLoad load = LoadTallyxOrExit(GRIDWELL_EMPTY_TALLYX_FOLDER);
    return load.Functions;
}

// How many calls of each kind one trial really makes, counted on a trial.
struct CallCounts {
    int increments = 0;
    int totals = 0;
};
CallCounts gCounted;

CallCounts CountCallsOfOneTrial() {
    gCounted = {};
    const TallyxFunctions counting{[](char*, int16_t*) { ++gCounted.increments; },
                                   [](int16_t*, char*, int16_t*) -> int16_t {
                                       ++gCounted.totals;
                                       return 0;
                                   }};
    Engine engine(counting);
    engine.GameNumber = kGame;
    engine.ResetEngine(true);
    const std::atomic<bool> running{true};
    engine.PlayTrial(running);
    return gCounted;
}

// The search's own loop: trial, keep the best.
class TrialLoop {
  public:
    explicit TrialLoop(const TallyxFunctions& functions = BenchTallyx()) : engine_(functions) {
        engine_.GameNumber = kGame;
        engine_.ResetSearchOrder();
        engine_.ResetEngine(true);
    }
    // Out of line on a boundary of its own, so that where the rest of the
    // program's code lands does not move this loop's timing.
    [[gnu::noinline, gnu::aligned(64)]] void Run(int trials) {
        for (int t = 0; t < trials; ++t) {
            const int16_t total = *engine_.PlayTrial(running_);
            if (total >= best_) {
                best_ = total;
                solution_ = engine_.PlacedSolution();
            }
        }
        benchmark::DoNotOptimize(solution_);
    }

  private:
    Engine engine_;
    const std::atomic<bool> running_{true};
    int16_t best_ = 0;
    Solution solution_{};
};

// As many calls as a trial makes, each with its value set afresh, on eight
// tallies the way the trial spreads them, into the empty library.
class FloorLoop {
  public:
    explicit FloorLoop(CallCounts counts) : counts_(counts), functions_(EmptyTallyx()) {}
    // Out of line on a boundary of its own, so that where the rest of the
    // program's code lands does not move this loop's timing.
    [[gnu::noinline, gnu::aligned(64)]] void Run(int trials) {
        const IncrementCountFunction increment = functions_.IncrementCount;
        const GetPreNibsTotalFunction total = functions_.GetPreNibsTotal;
        int sum = 0;
        for (int t = 0; t < trials; ++t) {
            for (int c = 0; c < counts_.increments; ++c) {
                int16_t value = static_cast<int16_t>(c & 15);
                increment(tallies_[c & 7].Data(), &value);
            }
            for (int c = 0; c < counts_.totals; ++c) {
                int16_t suit = 15;
                sum += total(ranks_.data(), tallies_[c & 7].Data(), &suit);
            }
        }
        benchmark::DoNotOptimize(sum);
    }

  private:
    CallCounts counts_;
    TallyxFunctions functions_;
    std::array<HandTally, 8> tallies_{};
    std::array<int16_t, 5> ranks_{1, 2, 3, 4, 5};
};

void BM_TrialAgainstEmptyLibrary(benchmark::State& state) {
    const CallCounts counts = CountCallsOfOneTrial();
    TrialLoop trials;
    FloorLoop floor(counts);
    // The engine's own share: the same trials with nothing behind the calls.
    TrialLoop emptyTrials(EmptyTallyx());
    std::vector<double> trialNs;
    std::vector<double> floorNs;
    std::vector<double> emptyTrialNs;
    const auto timeBlock = [](auto& loop, std::vector<double>& times) {
        const double start = ThreadNanoseconds();
        loop.Run(kTrialsPerBlock);
        times.push_back((ThreadNanoseconds() - start) / kTrialsPerBlock);
    };
    for (auto _ : state) {
        trials.Run(kTrialsPerBlock);  // warm all three
        floor.Run(kTrialsPerBlock);
        emptyTrials.Run(kTrialsPerBlock);
        for (int block = 0; block < kBlocks; ++block) {
            timeBlock(trials, trialNs);
            timeBlock(floor, floorNs);
            timeBlock(emptyTrials, emptyTrialNs);
        }
    }
    const double trial = Median(trialNs);
    const double empty = Median(floorNs);
    state.counters["calls"] = counts.increments + counts.totals;
    state.counters["trial_ns"] = trial;
    state.counters["empty_calls_ns"] = empty;
    state.counters["ratio"] = trial / empty;
    state.counters["trial_on_empty_library_ns"] = Median(emptyTrialNs);
    state.counters["goal_ratio"] = 1.3;
}
BENCHMARK(BM_TrialAgainstEmptyLibrary)->Iterations(1)->Unit(benchmark::kMillisecond);

// A stopped Expert search: the trials it ran, as the results give them, and
// the rate. The worker keeps the window's priority here so that the count
// does not hang on what else the machine runs.
void BM_ExpertSearchStopped(benchmark::State& state) {
    SearchOptions options;
    options.BackgroundWorker = false;
    int64_t trialsRun = 0;
    int64_t bestTrial = 0;
    double seconds = 0;
    for (auto _ : state) {
        ComputerSearch search(BenchTallyx(), nullptr, options);
        const auto start = std::chrono::steady_clock::now();
        search.StartComputerSearch(kGame, kExpert);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        search.StopComputerSearch();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        trialsRun = search.Results().TrialsRun();
        bestTrial = search.Results().BestTrial();
    }
    state.counters["trials_run"] = static_cast<double>(trialsRun);
    state.counters["best_trial"] = static_cast<double>(bestTrial);
    state.counters["trials_per_s"] = static_cast<double>(trialsRun) / seconds;
}
BENCHMARK(BM_ExpertSearchStopped)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwell
