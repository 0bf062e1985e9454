// SPDX-License-Identifier: GPL-3.0-or-later
// The fair player: decides where the card in hand goes knowing only what a
// person at the table knows, the cards on the board and the card in hand, and
// so which cards are still unseen. The order of the deal (the cards still to
// come and the starter) never reaches it.
//
// Its measure of a board is an exact expectation per line: each row and each
// column counted as if its open squares and the starter were drawn at random
// from the unseen cards, the eight lines taken one by one. That is exact for
// the board's total once no placement is left to decide, and a good guide
// before; a learned correction per line state (fair_line_corrections.h) adds
// what choosing the squares is worth over filling them at random. The static
// player puts the card where that measure rises most; the searching player
// plays sampled futures from the best few squares by it.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/fair_line_corrections.h"
#include "game/cards.h"
#include "game/deal.h"
#include "game/game_state.h"

namespace gridwell {

// The board as the player sees it: the card on each square, kOpenSquare on a
// square still open.
inline constexpr CardCode kOpenSquare = -1;
using SeenBoard = std::array<CardCode, kSquares>;

// The board's eight lines, each counted as a hand: rows 0..3, then columns
// 0..3, each by its squares.
inline constexpr int kBoardLines = 8;
inline constexpr std::array<std::array<int8_t, 4>, kBoardLines> kBoardLineSquares = {{
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {8, 9, 10, 11},
    {12, 13, 14, 15},
    {0, 4, 8, 12},
    {1, 5, 9, 13},
    {2, 6, 10, 14},
    {3, 7, 11, 15},
}};

// A set of cards: bit c is card code c.
using CardMask = uint64_t;

// The cards neither on the board nor in hand. inHand may be kOpenSquare
// (none, as when only the starter is still to come).
CardMask UnseenCards(const SeenBoard& board, CardCode inHand);

// The expected points of one row or column holding `placed` (0..4 distinct
// cards) when its open squares and the starter are drawn at random, without
// replacement, from `unseen`: fifteens, runs and same-rank groups, flush and
// the right jack, as a hand is counted. The starter's own two points for a
// jack are not part of any line.
//
// Preconditions: no placed card is in `unseen`, and `unseen` holds at least
// 5 - placed.size() cards.
double ExpectedLinePoints(std::span<const CardCode> placed, CardMask unseen);

// The eight lines' expected points summed, plus the expected two points of a
// jack starter, the starter drawn from `unseen`. When at most one open square
// is left this is the board's exact expected final total, whoever plays the
// last card. Same preconditions as above, for every line.
double ExpectedBoardTotal(const SeenBoard& board, CardMask unseen);

struct FairBudget {
    // Sampled futures for each square the search keeps. The answer repeats
    // for a given board, card, seed and Samples, as long as TimeLimit does
    // not cut the search short. Fifty on four squares take about 14 ms a
    // move in the median on one core, 34 ms at worst (1,000 deals, 60.6
    // points, 79.2 % of the best arrangement). Sixty on six squares, at
    // twice the time, played no better over the same deals (60.5).
    int32_t Samples = 50;
    // Wall time after which no further sample starts; zero for none. The
    // game should set one (0.1 s) so that a slow machine still answers.
    std::chrono::steady_clock::duration TimeLimit{};
    // How many squares, the best by the static measure, are searched.
    int16_t Candidates = 4;
    // An open square weighed with the same futures besides the candidates
    // (the analysis weighs the player's own choice), never recommended
    // unless it is a candidate; -1 for none. The other squares' values and
    // the recommendation stay as they would be without it.
    GridPosition AlsoWeigh = -1;
    // Keep each future's totals (FairChoice::SampleTotals).
    bool KeepSamples = false;
    // The lines' corrections the player measures with, in its choices and in
    // its futures; nullptr for the learned ones.
    const LineCorrections* Corrections = nullptr;

    const LineCorrections& CorrectionsToUse() const {
        return Corrections != nullptr ? *Corrections : LineCorrections::Learned();
    }
};

struct FairChoice {
    // The recommended square: the highest expected total, the lowest square
    // among equals. -1 only when no square is open.
    GridPosition Square = -1;
    // For an open square that was weighed: the expected final total if the
    // card goes there and play goes on by the player's own policy (static
    // measure for the static player and for squares the search left out).
    std::array<double, kSquares> Expected{};
    // Which open squares the search weighed with futures or exactly; the
    // recommendation is always one of them.
    std::array<bool, kSquares> Searched{};
    // Futures averaged for each searched square; 0 for the static player, for
    // an exact answer, or when stopped before the first sample finished.
    int32_t Samples = 0;
    // The searched values are exact expectations, no sampling involved (at
    // most three squares open).
    bool Exact = false;
    // With FairBudget::KeepSamples, each future's final total for every
    // weighed square (Searched), in the order sampled; else empty.
    std::vector<std::array<double, kSquares>> SampleTotals;
};

// The static player: Expected is the per-line measure after the placement,
// with the lines' corrections, for every open square. Microseconds.
//
// Preconditions: inHand is a card not on the board, and a square is open.
FairChoice StaticFairChoice(const SeenBoard& board, CardCode inHand,
                            const LineCorrections& corrections = LineCorrections::Learned());

// A seed drawn from the position alone (the board and the card in hand), so
// that the same position always gets the same advice, whoever asks.
uint64_t PositionSeed(const SeenBoard& board, CardCode inHand);

// The searching player. With at most three squares open it is exact (the
// last card averaged over every starter, the one before it over every
// pairing). Otherwise it rolls out budget.Samples random orders of the unseen
// cards, the same orders for every searched square, placing each by the
// static player, the last two cards and the starter averaged exactly.
//
// `stop` is read between samples: once it is set the search ends promptly and
// returns what it has, which is always a valid choice (the static player's
// when no sample finished). Same preconditions as StaticFairChoice.
FairChoice SearchFairChoice(const SeenBoard& board, CardCode inHand, uint64_t seed,
                            const FairBudget& budget, const std::atomic<bool>& stop);

enum class FairPlayerKind : uint8_t { Static, Searching };

struct FairGame {
    Solution Arrangement{};  // entry k (1..16): the square of deck[k - 1]
    int16_t Total = 0;       // the eight hands plus two for a jack starter
};

// Plays deck[0..15] card by card as the fair player, with deck[16] as the
// starter, and counts the finished board as the game does. The player is
// shown only the board and the card in hand at each move. Each move's search
// is seeded from `seed` and the move's number. Nothing (nullopt) when `stop`
// is set before the last card is placed.
std::optional<FairGame> PlayFairDeal(const Deck& deck, FairPlayerKind kind,
                                     const FairBudget& budget, uint64_t seed,
                                     const std::atomic<bool>& stop);

// A full board's total with `starter` turned: its eight hands, and two for a
// jack starter.
int FinishedBoardTotal(const SeenBoard& board, CardCode starter);

}  // namespace gridwell
