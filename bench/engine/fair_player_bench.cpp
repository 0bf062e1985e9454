// SPDX-License-Identifier: GPL-3.0-or-later
// How well the fair player plays and how long it thinks. Goals: the static
// player at least 59 points a deal at under 0.1 ms a move; the searching
// player at least 62 at no more than 100 ms a move on one core.
//
// The deals are shuffles of a fixed seed of this program's own, not the
// game's numbered deals, so that nothing here is tuned on what players are
// dealt. Each is also solved by the best arrangement, so that the totals
// read as a share of what the cards allowed. Times are this thread's
// processor time per move, so that other programs on the shared machine do
// not count.
//
// FAIR_BENCH_DEALS (1000) deals for the static player, FAIR_BENCH_SEARCH_DEALS
// (1000, about four minutes) the first of them for the searching one: its
// first 300 deals alone read half a point kinder. That one weighs
// FAIR_BENCH_SAMPLES (the recommended budget) futures on
// FAIR_BENCH_CANDIDATES squares a move, without the learned line
// corrections when FAIR_BENCH_PLAIN is 1.
//
// The review of a game (FAIR_BENCH_REVIEW_DEALS, 30, games of the static
// player) reports how noisy its losses are, which sets the digits the
// Analysis window shows, and how long a review takes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/best_arrangement.h"
#include "engine/fair_player.h"
#include "engine/game_review.h"
#include "scoring/hand_count.h"

namespace gridwell {
namespace {

// The budget the game is recommended to give the searching player.
constexpr int32_t kRecommendedSamples = 50;
constexpr int16_t kRecommendedCandidates = 4;

int EnvironmentCount(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    const int value = std::atoi(text);
    return value > 0 ? value : fallback;
}

double ThreadMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Deal `index` of this program's own series.
Deck BenchDeck(int index) {
    Deck deck{};
    for (int i = 0; i < kCardsInDeck; ++i) {
        deck[i] = static_cast<CardCode>(i);
    }
    Random random;
    random.Reseed(int64_t{0x5EED0000} + index);
    for (int i = kCardsInDeck - 1; i > 0; --i) {
        std::swap(deck[i], deck[std::min(static_cast<int>(random.Draw() * (i + 1)), i)]);
    }
    return deck;
}

int Optimum(int index) {
    static std::vector<int> known;
    while (static_cast<int>(known.size()) <= index) {
        known.push_back(BestArrangement(BenchDeck(static_cast<int>(known.size()))).Total);
    }
    return known[index];
}

struct Played {
    std::vector<double> totals;
    std::vector<double> moveMicros;
    double optimumSum = 0.0;
};

// Plays the deals move by move as PlayFairDeal does, timing each choice, and
// checks the total against PlayFairDeal's for the first deal.
Played PlayDeals(int deals, FairPlayerKind kind, const FairBudget& budget) {
    const std::atomic<bool> stop{false};
    // The rank table is built the first time a line has three cards or more;
    // that once is not a move's time.
    SeenBoard started;
    started.fill(kOpenSquare);
    started[0] = 0;
    started[1] = 1;
    started[2] = 2;
    benchmark::DoNotOptimize(StaticFairChoice(started, 3));
    Played played;
    for (int index = 0; index < deals; ++index) {
        const Deck deck = BenchDeck(index);
        SeenBoard board;
        board.fill(kOpenSquare);
        for (int move = 0; move < kMoves; ++move) {
            const double start = ThreadMicroseconds();
            const FairChoice choice =
                kind == FairPlayerKind::Static
                    ? StaticFairChoice(board, deck[move], budget.CorrectionsToUse())
                    : SearchFairChoice(board, deck[move], 0xFA1 + index * 17 + move, budget, stop);
            played.moveMicros.push_back(ThreadMicroseconds() - start);
            board[choice.Square] = deck[move];
        }
        const int total = FinishedBoardTotal(board, deck[kMoves]);
        if (index == 0 && kind == FairPlayerKind::Static) {
            const auto game = PlayFairDeal(deck, kind, budget, 0, stop);
            if (!game || game->Total != total) {
                std::abort();
            }
        }
        played.totals.push_back(total);
        played.optimumSum += Optimum(index);
    }
    return played;
}

void Report(benchmark::State& state, Played& played) {
    const auto n = static_cast<double>(played.totals.size());
    double sum = 0.0;
    for (double total : played.totals) {
        sum += total;
    }
    const double mean = sum / n;
    double squares = 0.0;
    for (double total : played.totals) {
        squares += (total - mean) * (total - mean);
    }
    std::vector<double>& micros = played.moveMicros;
    std::sort(micros.begin(), micros.end());
    state.counters["deals"] = n;
    state.counters["mean_total"] = mean;
    state.counters["std_error"] = std::sqrt(squares / (n - 1) / n);
    state.counters["optimum_mean"] = played.optimumSum / n;
    state.counters["pct_of_optimum"] = 100.0 * sum / played.optimumSum;
    state.counters["median_move_us"] = micros[micros.size() / 2];
    state.counters["worst_move_us"] = micros.back();
}

void BM_FairStatic(benchmark::State& state) {
    const int deals = EnvironmentCount("FAIR_BENCH_DEALS", 1000);
    Played played;
    for (auto _ : state) {
        played = PlayDeals(deals, FairPlayerKind::Static, FairBudget{});
    }
    Report(state, played);
    state.counters["goal_mean_total"] = 59;
    state.counters["goal_move_us"] = 100;
}
BENCHMARK(BM_FairStatic)->Iterations(1)->Unit(benchmark::kMillisecond);

// The plain expectation without the learned corrections, on the same deals:
// what the corrections add.
void BM_FairStaticPlain(benchmark::State& state) {
    const int deals = EnvironmentCount("FAIR_BENCH_DEALS", 1000);
    FairBudget plain;
    plain.Corrections = &LineCorrections::None();
    Played played;
    for (auto _ : state) {
        played = PlayDeals(deals, FairPlayerKind::Static, plain);
    }
    Report(state, played);
}
BENCHMARK(BM_FairStaticPlain)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FairSearching(benchmark::State& state) {
    const int deals = EnvironmentCount("FAIR_BENCH_SEARCH_DEALS", 1000);
    FairBudget budget;
    budget.Samples = EnvironmentCount("FAIR_BENCH_SAMPLES", kRecommendedSamples);
    budget.Candidates =
        static_cast<int16_t>(EnvironmentCount("FAIR_BENCH_CANDIDATES", kRecommendedCandidates));
    if (EnvironmentCount("FAIR_BENCH_PLAIN", 0) != 0) {
        budget.Corrections = &LineCorrections::None();
    }
    Played played;
    for (auto _ : state) {
        played = PlayDeals(deals, FairPlayerKind::Searching, budget);
    }
    Report(state, played);
    state.counters["samples"] = budget.Samples;
    state.counters["candidates"] = budget.Candidates;
    state.counters["goal_mean_total"] = 62;
    state.counters["goal_move_us"] = 100000;
}
BENCHMARK(BM_FairSearching)->Iterations(1)->Unit(benchmark::kMillisecond);

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

void BM_GameReview(benchmark::State& state) {
    const int deals = EnvironmentCount("FAIR_BENCH_REVIEW_DEALS", 30);
    const std::atomic<bool> never{false};
    std::vector<double> moveNoise;  // sampled placements off the advice
    std::vector<double> moveLoss;
    std::vector<double> totalNoise;
    std::vector<double> totalLoss;
    std::vector<double> reviewMillis;
    for (auto _ : state) {
        for (int index = 0; index < deals; ++index) {
            const Deck deck = BenchDeck(index);
            const auto game = PlayFairDeal(deck, FairPlayerKind::Static, FairBudget{}, 0, never);
            const double start = ThreadMicroseconds();
            const auto review = ReviewGame(deck, game->Arrangement, never);
            reviewMillis.push_back((ThreadMicroseconds() - start) / 1000.0);
            for (const PlacementReview& placement : review->Placements) {
                if (placement.Played != placement.Advised && placement.Noise > 0) {
                    moveNoise.push_back(placement.Noise);
                    moveLoss.push_back(placement.Loss);
                }
            }
            totalNoise.push_back(review->TotalNoise);
            totalLoss.push_back(review->TotalLoss);
        }
    }
    state.counters["games"] = deals;
    state.counters["sampled_moves_off_advice"] = static_cast<double>(moveNoise.size());
    state.counters["move_noise_median"] = Percentile(moveNoise, 0.5);
    state.counters["move_noise_p90"] = Percentile(moveNoise, 0.9);
    state.counters["move_loss_median"] = Percentile(moveLoss, 0.5);
    state.counters["total_noise_median"] = Percentile(totalNoise, 0.5);
    state.counters["total_loss_median"] = Percentile(totalLoss, 0.5);
    state.counters["review_ms_median"] = Percentile(reviewMillis, 0.5);
    state.counters["review_ms_worst"] = Percentile(reviewMillis, 1.0);
}
BENCHMARK(BM_GameReview)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gridwell
