// SPDX-License-Identifier: GPL-3.0-or-later
// Goal: at least 3,000,000 Expert trials per second on one core.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/engine/bench_tallyx.h"
#include "engine/search_run.h"

namespace gridwell {
namespace {

// The worker's own trial on this thread: clock reseed, shuffle, sixteen
// placements with the stop check, the eight counts, keeping the best. The
// trial needs no emptying afterwards, as in the search.
void BM_ExpertTrials(benchmark::State& state) {
    Engine engine(BenchTallyx());
    engine.GameNumber = static_cast<int32_t>(state.range(0));
    engine.ResetSearchOrder();
    engine.ResetEngine(true);
    const std::atomic<bool> running{true};
    int16_t best = 0;
    Solution solution{};
    for (auto _ : state) {
        const int16_t total = *engine.PlayTrial(running);
        if (total >= best) {
            best = total;
            solution = engine.PlacedSolution();
        }
    }
    benchmark::DoNotOptimize(solution);
    state.counters["trials_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["best"] = best;
}
BENCHMARK(BM_ExpertTrials)->ArgName("game")->Arg(1)->Arg(482)->Arg(271828)->Arg(500000);

struct CountedHand {
    std::array<int16_t, 5> ranks{};
    std::array<char, 19> tally{};
    int16_t starterSuit = 0;
};

// Hands dealt at random, their tallies built through the library.
std::vector<CountedHand> RandomHands(size_t count) {
    std::mt19937 random(1234);
    std::vector<CountedHand> hands(count);
    for (CountedHand& hand : hands) {
        std::array<CardCode, kCardsInDeck> deck{};
        for (CardCode c = 0; c < kCardsInDeck; ++c) {
            deck[c] = c;
        }
        std::shuffle(deck.begin(), deck.end(), random);
        hand.tally.fill('0');
        hand.tally[18] = '\0';
        for (int i = 0; i < 5; ++i) {
            int16_t rank = RankOf(deck[i]);
            int16_t suit = SuitCodeOf(deck[i]);
            hand.ranks[i] = rank;
            BenchTallyx().IncrementCount(hand.tally.data(), &rank);
            BenchTallyx().IncrementCount(hand.tally.data(), &suit);
        }
        hand.starterSuit = SuitCodeOf(deck[4]);
    }
    return hands;
}

// One call through the bound pointer; range(0) hands cycled through (a few
// for one deal's search, many for a cold table).
void BM_GetPreNibsTotal(benchmark::State& state) {
    std::vector<CountedHand> hands = RandomHands(static_cast<size_t>(state.range(0)));
    const GetPreNibsTotalFunction count = BenchTallyx().GetPreNibsTotal;
    size_t next = 0;
    int sum = 0;
    for (auto _ : state) {
        CountedHand& hand = hands[next];
        sum += count(hand.ranks.data(), hand.tally.data(), &hand.starterSuit);
        next = next + 1 == hands.size() ? 0 : next + 1;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_GetPreNibsTotal)->ArgName("hands")->Arg(64)->Arg(65536);

void BM_IncrementCount(benchmark::State& state) {
    const IncrementCountFunction increment = BenchTallyx().IncrementCount;
    char tally[] = "000000000000000000";
    int16_t value = 1;
    for (auto _ : state) {
        increment(tally, &value);
        value = static_cast<int16_t>(value == 13 ? 1 : value + 1);
        if (tally[0] == '9') {
            std::fill(tally, tally + 18, '0');
        }
    }
    benchmark::DoNotOptimize(tally);
}
BENCHMARK(BM_IncrementCount);

}  // namespace
}  // namespace gridwell
