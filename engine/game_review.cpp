// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_review.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gridwell {

// Prices a finished arrangement by replaying it one card at a time against the searching player's
// advice. ReviewGame keeps the board as the player had it, gets a choice from AdviseOn, and has
// WeighChoice turn it into a loss and a standard error before the card goes down. LossText then
// uses such a pair to decide how many digits to show.
FairChoice AdviseOn(const SeenBoard& board, CardCode inHand, const std::atomic<bool>& stop,
                    const FairBudget& budget) {
    return SearchFairChoice(board, inHand, PositionSeed(board, inHand), budget, stop);
}

namespace {

// The loss of playing `played` rather than the advice, with its noise.
void WeighChoice(const FairChoice& choice, PlacementReview& review) {
    review.Advised = choice.Square;
    review.ExpectedPlayed = choice.Expected[review.Played];
    review.ExpectedAdvised = choice.Expected[review.Advised];
    if (review.Played == review.Advised) {
        return;
    }
    // The variance below divides by n - 1, so it needs two futures; with fewer, Noise keeps its 0.
    if (choice.SampleTotals.size() < 2) {
        review.Loss = std::max(0.0, review.ExpectedAdvised - review.ExpectedPlayed);
        return;
    }
    // Paired differences: both squares saw the same futures.
    const auto n = static_cast<double>(choice.SampleTotals.size());
    double sum = 0;
    double squares = 0;
    for (const auto& totals : choice.SampleTotals) {
        const double difference = totals[review.Advised] - totals[review.Played];
        sum += difference;
        squares += difference * difference;
    }
    const double mean = sum / n;
    // Differences 1 and 3 give mean 2, variance (10 - 8) / 1 = 2 and noise 1. The clamp keeps
    // rounding from handing sqrt a negative.
    const double variance = std::max(0.0, (squares - n * mean * mean) / (n - 1));
    review.Loss = std::max(0.0, mean);
    review.Noise = std::sqrt(variance / n);
}

}  // namespace

std::optional<GameReview> ReviewGame(const Deck& deck, const Solution& played,
                                     const std::atomic<bool>& stop, const FairBudget& budget) {
    GameReview review;
    SeenBoard board;
    board.fill(kOpenSquare);
    double noiseSquares = 0;
    for (int move = 0; move < kMoves; ++move) {
        if (stop.load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        PlacementReview& placement = review.Placements[move];
        placement.Card = deck[move];
        placement.Played = played[move + 1];
        FairBudget weighing = budget;
        // Without this, a played square outside the candidates would have no futures to pair with
        // the advised one's.
        weighing.AlsoWeigh = placement.Played;
        weighing.KeepSamples = true;
        const FairChoice choice = AdviseOn(board, placement.Card, stop, weighing);
        WeighChoice(choice, placement);
        review.TotalLoss += placement.Loss;
        noiseSquares += placement.Noise * placement.Noise;
        // The player's square, not the advised one, so the next search sees the position really
        // faced.
        board[placement.Played] = placement.Card;
    }
    // Catches a stop during the last search, which may have been cut short.
    if (stop.load(std::memory_order_relaxed)) {
        return std::nullopt;
    }
    // Noises of 0.3 and 0.4 combine to 0.5.
    review.TotalNoise = std::sqrt(noiseSquares);
    return review;
}

std::string LossText(double loss, double noise) {
    if (loss <= 2 * noise || loss <= 0) {
        return "0";
    }
    // A loss of 1.26 shows as "1" at noise 0.5 and "1.3" at 0.2; an exact 0.04 prints "0.0" and
    // becomes "0".
    const int decimals = noise >= 0.5 ? 0 : (noise >= 0.05 || noise == 0) ? 1 : 2;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, loss);
    const std::string shown = text;
    // A loss that rounds to nothing is no loss.
    return shown.find_first_not_of("0.") == std::string::npos ? "0" : shown;
}

}  // namespace gridwell
