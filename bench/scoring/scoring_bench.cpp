// SPDX-License-Identifier: GPL-3.0-or-later
// How long counting a hand takes: the breakdown panel recounts on every mouse
// move over a score box, and the scoring library builds its tables from the
// rank count.
#include <benchmark/benchmark.h>

#include <array>

#include "scoring/breakdown.h"
#include "scoring/hand_count.h"
#include "scoring/hand_scorer.h"

namespace gridwell {
namespace {

// Times scoring at three levels: whole hands through ScoreHand, with and without a breakdown, then
// rank counting and card counting on bare five-element arrays. The hand benchmarks share one deal,
// filled here square by square from its solution. Each loop changes its input every pass, so the
// figures cover a cycle of hands.
GameState FinishedGame(int32_t gameNumber) {
    GameState state;
    state.GameNumberChosen = true;
    state.ChosenGameNumber = gameNumber;
    state.ResetGame(true);
    for (GridPosition p = 0; p < kSquares; ++p) {
        state.PlaceCardFromSolution(p);
    }
    return state;
}

void BM_ScoreHandPointsOnly(benchmark::State& bench) {
    const GameState state = FinishedGame(482);
    int16_t index = 1;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ScoreHand(state, HandKind::Row, index));
        // Index kHands gives 0 + 1, so the index stays within 1..kHands.
        index = static_cast<int16_t>(index % kHands + 1);
    }
}
BENCHMARK(BM_ScoreHandPointsOnly);

void BM_ScoreHandWithBreakdown(benchmark::State& bench) {
    const GameState state = FinishedGame(482);
    BreakdownBuffer breakdown;
    int16_t index = 1;
    for (auto _ : bench) {
        // The buffer is reused, so its line position is put back to give each pass the same start.
        breakdown.NextBreakdownLine = 3;
        benchmark::DoNotOptimize(ScoreHand(state, HandKind::Column, index, true, breakdown));
        index = static_cast<int16_t>(index % kHands + 1);
    }
}
BENCHMARK(BM_ScoreHandWithBreakdown);

void BM_CountRankPoints(benchmark::State& bench) {
    std::array<Rank, 5> ranks = {5, 5, 5, 11, 5};
    Rank next = 1;
    for (auto _ : bench) {
        ranks[0] = next;
        benchmark::DoNotOptimize(CountRankPoints(ranks));
        next = static_cast<Rank>(next % 13 + 1);
    }
}
BENCHMARK(BM_CountRankPoints);

void BM_CountHandPoints(benchmark::State& bench) {
    std::array<CardCode, 5> cards = {0, 13, 26, 39, 51};
    CardCode next = 1;
    for (auto _ : bench) {
        cards[0] = next;
        benchmark::DoNotOptimize(CountHandPoints(cards));
        // Cycles 1..12 (12 gives 0 + 1), never reaching the 13 already in cards[1], so the five
        // codes stay distinct.
        next = static_cast<CardCode>(next % 12 + 1);
    }
}
BENCHMARK(BM_CountHandPoints);

}  // namespace
}  // namespace gridwell
