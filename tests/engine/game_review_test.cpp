// SPDX-License-Identifier: GPL-3.0-or-later
// The review of a finished game: a player who followed the advice gave
// nothing away, a worse square costs what the exact count says, the player's
// own square is weighed without changing the advice, and a loss is shown
// with no digit its noise cannot support.
#include "engine/game_review.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/shuffled_deck.h"

namespace gridwell {
namespace {

using testing_support::ShuffledDeck;

const std::atomic<bool> kGoOn{false};
// Few futures keep the whole games quick; the review and the advice agree at
// any budget they share.
constexpr FairBudget kQuick{.Samples = 6};

// Plays `deck` by the advice, except on the moves `choose` answers (it gets
// the move, 0..15, the board and the advice, and returns a square).
template <class Chooser>
Solution PlayBy(const Deck& deck, Chooser choose) {
    SeenBoard board;
    board.fill(kOpenSquare);
    Solution played{};
    for (int move = 0; move < kMoves; ++move) {
        const FairChoice advice = AdviseOn(board, deck[move], kGoOn, kQuick);
        const GridPosition square = choose(move, board, advice);
        board[square] = deck[move];
        played[move + 1] = square;
    }
    return played;
}

TEST(GameReview, FollowingEveryAdviceGivesNothingAway) {
    const Deck deck = ShuffledDeck(31);
    const Solution played =
        PlayBy(deck, [](int, const SeenBoard&, const FairChoice& advice) { return advice.Square; });
    const std::optional<GameReview> review = ReviewGame(deck, played, kGoOn, kQuick);
    ASSERT_TRUE(review);
    for (int move = 0; move < kMoves; ++move) {
        const PlacementReview& placement = review->Placements[move];
        EXPECT_EQ(placement.Card, deck[move]);
        EXPECT_EQ(placement.Advised, placement.Played) << "move " << move + 1;
        EXPECT_EQ(placement.Loss, 0.0);
        EXPECT_EQ(LossText(placement.Loss, placement.Noise), "0");
    }
    EXPECT_EQ(review->TotalLoss, 0.0);
    const std::optional<GameReview> again = ReviewGame(deck, played, kGoOn, kQuick);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Placements[3].ExpectedPlayed, review->Placements[3].ExpectedPlayed);
}

// The worst square by the exact count on the fourteenth card, and a poor one
// early on, where the futures are sampled.
TEST(GameReview, AWorseSquareCostsWhatTheCountSays) {
    const Deck deck = ShuffledDeck(47);
    const auto worst = [](const FairChoice& advice) {
        GridPosition worst = -1;
        for (int square = 0; square < kSquares; ++square) {
            if (advice.Searched[square] &&
                (worst < 0 || advice.Expected[square] < advice.Expected[worst])) {
                worst = static_cast<GridPosition>(square);
            }
        }
        return worst;
    };
    GridPosition exactWorst = -1;
    double exactLoss = 0;
    const Solution played = PlayBy(deck, [&](int move, const SeenBoard&, const FairChoice& advice) {
        if (move == 13) {
            EXPECT_TRUE(advice.Exact);
            exactWorst = worst(advice);
            exactLoss = advice.Expected[advice.Square] - advice.Expected[exactWorst];
            return exactWorst;
        }
        return move == 2 ? worst(advice) : advice.Square;
    });
    const std::optional<GameReview> review = ReviewGame(deck, played, kGoOn, kQuick);
    ASSERT_TRUE(review);
    const PlacementReview& exact = review->Placements[13];
    EXPECT_EQ(exact.Played, exactWorst);
    EXPECT_GT(exactLoss, 0.0);
    EXPECT_NEAR(exact.Loss, exactLoss, 1e-9);
    EXPECT_EQ(exact.Noise, 0.0) << "every remaining deal counted";
    const PlacementReview& sampled = review->Placements[2];
    EXPECT_NE(sampled.Played, sampled.Advised);
    EXPECT_GT(sampled.Noise, 0.0);
    EXPECT_NEAR(sampled.Loss, sampled.ExpectedAdvised - sampled.ExpectedPlayed, 1e-9);
    EXPECT_NEAR(review->TotalLoss, exact.Loss + sampled.Loss, 1e-9);

    std::atomic<bool> stopped{true};
    EXPECT_FALSE(ReviewGame(deck, played, stopped, kQuick));
}

TEST(GameReview, WeighingThePlayersSquareLeavesTheAdviceAsItIs) {
    const Deck deck = ShuffledDeck(5);
    SeenBoard board;
    board.fill(kOpenSquare);
    for (int move = 0; move < 5; ++move) {
        board[move * 3] = deck[move];
    }
    const CardCode inHand = deck[5];
    const uint64_t seed = PositionSeed(board, inHand);
    const FairChoice plain = SearchFairChoice(board, inHand, seed, kAdviceBudget, kGoOn);
    GridPosition outside = -1;
    for (int square = kSquares - 1; square >= 0 && outside < 0; --square) {
        if (board[square] == kOpenSquare && !plain.Searched[square]) {
            outside = static_cast<GridPosition>(square);
        }
    }
    ASSERT_GE(outside, 0);
    FairBudget budget = kAdviceBudget;
    budget.AlsoWeigh = outside;
    budget.KeepSamples = true;
    const FairChoice weighed = SearchFairChoice(board, inHand, seed, budget, kGoOn);
    EXPECT_EQ(weighed.Square, plain.Square);
    for (int square = 0; square < kSquares; ++square) {
        if (plain.Searched[square]) {
            EXPECT_EQ(weighed.Expected[square], plain.Expected[square]) << square;
        }
    }
    EXPECT_TRUE(weighed.Searched[outside]);
    ASSERT_EQ(weighed.SampleTotals.size(), static_cast<size_t>(kAdviceBudget.Samples));
    double sum = 0;
    for (const auto& totals : weighed.SampleTotals) {
        sum += totals[outside];
    }
    EXPECT_NEAR(weighed.Expected[outside], sum / kAdviceBudget.Samples, 1e-9);
    EXPECT_TRUE(plain.SampleTotals.empty());
}

struct LossCase {
    double loss;
    double noise;
    const char* shown;
};

TEST(GameReview, ALossShowsNoDigitItsNoiseCannotSupport) {
    const LossCase cases[] = {
        {0.0, 0.0, "0"},    {0.5, 0.3, "0"},      {0.61, 0.3, "0.6"}, {2.4, 0.6, "2"},
        {1.24, 0.1, "1.2"}, {0.37, 0.01, "0.37"}, {0.04, 0.0, "0"},   {0.26, 0.0, "0.3"},
        {12.51, 0.5, "13"}, {0.004, 0.001, "0"},
    };
    for (const LossCase& c : cases) {
        EXPECT_EQ(LossText(c.loss, c.noise), c.shown) << c.loss << " " << c.noise;
    }
}

}  // namespace
}  // namespace gridwell
