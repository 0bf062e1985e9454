// SPDX-License-Identifier: GPL-3.0-or-later
// The fair player: its line measure against counting every draw, its last
// choices against every remaining deal, and that the deal's order, the seed
// and the stop flag reach it only as promised.
#include "engine/fair_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "scoring/hand_count.h"
#include "tests/support/laid_out_total.h"
#include "tests/support/shuffled_deck.h"

namespace gridwell {
namespace {

using testing_support::ShuffledDeck;

CardCode Card(Rank rank, SuitCode suit) {
    return CardOf(rank, suit);
}

CardMask MaskOf(const std::vector<CardCode>& cards) {
    CardMask mask = 0;
    for (CardCode card : cards) {
        mask |= CardMask{1} << card;
    }
    return mask;
}

// The mean count of the line over every choice of its open squares' cards
// from `unseen` and every starter among the rest.
double CountEveryDraw(const std::vector<CardCode>& placed, const std::vector<CardCode>& unseen) {
    const int open = 4 - static_cast<int>(placed.size());
    const int n = static_cast<int>(unseen.size());
    double sum = 0.0;
    int64_t draws = 0;
    std::vector<bool> chosen(n, false);
    std::fill(chosen.begin(), chosen.begin() + open, true);
    std::sort(chosen.begin(), chosen.end());  // first combination for next_permutation
    do {
        std::array<CardCode, 5> hand{};
        int k = 0;
        for (CardCode card : placed) {
            hand[k++] = card;
        }
        for (int i = 0; i < n; ++i) {
            if (chosen[i]) {
                hand[k++] = unseen[i];
            }
        }
        for (int s = 0; s < n; ++s) {
            if (!chosen[s]) {
                hand[4] = unseen[s];
                sum += CountHandPoints(hand);
                ++draws;
            }
        }
    } while (std::next_permutation(chosen.begin(), chosen.end()));
    return sum / static_cast<double>(draws);
}

std::vector<CardCode> CardsIn(CardMask mask) {
    std::vector<CardCode> cards;
    for (CardCode card = 0; card < kCardsInDeck; ++card) {
        if ((mask >> card & 1) != 0) {
            cards.push_back(card);
        }
    }
    return cards;
}

// The board of a deck's first `count` cards laid out row by row.
SeenBoard BoardOf(const Deck& deck, int count) {
    SeenBoard board;
    board.fill(kOpenSquare);
    for (int i = 0; i < count; ++i) {
        board[i] = deck[i];
    }
    return board;
}

struct LineCase {
    const char* what;
    std::vector<CardCode> placed;
    std::vector<CardCode> unseen;
};

TEST(FairPlayerLine, EqualsCountingEveryDraw) {
    const CardCode jh = Card(kJack, kHearts);
    const std::vector<LineCase> cases = {
        {"four placed, starter alone unknown",
         {Card(5, kHearts), Card(5, kClubs), Card(10, kSpades), jh},
         {Card(5, kDiamonds), Card(5, kSpades), Card(4, kHearts), Card(6, kHearts),
          Card(13, kClubs), Card(1, kHearts), Card(9, kDiamonds)}},
        {"three of a suit with its jack, flush and right jack possible",
         {Card(2, kHearts), Card(3, kHearts), jh},
         {Card(4, kHearts), Card(13, kHearts), Card(1, kHearts), Card(4, kClubs), Card(12, kSpades),
          Card(9, kDiamonds), Card(8, kHearts), Card(7, kClubs)}},
        {"mixed suits, unseen jacks",
         {Card(7, kClubs), Card(8, kDiamonds), Card(6, kSpades)},
         {Card(kJack, kClubs), Card(kJack, kDiamonds), Card(9, kClubs), Card(7, kHearts),
          Card(1, kDiamonds), Card(8, kClubs), Card(3, kClubs), Card(12, kDiamonds)}},
        {"two placed of one suit",
         {Card(4, kSpades), Card(11, kSpades)},
         {Card(1, kSpades), Card(5, kSpades), Card(6, kSpades), Card(5, kHearts), Card(10, kClubs),
          Card(9, kSpades), Card(kJack, kDiamonds), Card(2, kDiamonds), Card(4, kHearts)}},
        {"one placed",
         {Card(5, kDiamonds)},
         {Card(10, kDiamonds), Card(13, kDiamonds), Card(5, kHearts), Card(kJack, kDiamonds),
          Card(4, kDiamonds), Card(6, kClubs), Card(1, kDiamonds), Card(12, kSpades)}},
        {"empty line",
         {},
         {Card(kJack, kClubs), Card(5, kClubs), Card(10, kClubs), Card(4, kClubs), Card(6, kClubs),
          Card(5, kDiamonds), Card(3, kHearts), Card(2, kSpades), Card(13, kHearts)}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(ExpectedLinePoints(c.placed, MaskOf(c.unseen)),
                    CountEveryDraw(c.placed, c.unseen), 1e-9);
    }
    // And lines of random cards, placed and unseen drawn from a deck.
    for (int seed = 1; seed <= 40; ++seed) {
        const Deck deck = ShuffledDeck(seed);
        const int placed = seed % 5;
        const std::vector<CardCode> line(deck.begin(), deck.begin() + placed);
        const std::vector<CardCode> unseen(deck.begin() + 4, deck.begin() + 4 + 6 + placed);
        SCOPED_TRACE(seed);
        EXPECT_NEAR(ExpectedLinePoints(line, MaskOf(unseen)), CountEveryDraw(line, unseen), 1e-9);
    }
}

// With two squares open and a card in hand, what follows is decided by the
// card alone: each square's value must be the mean over every next card and
// starter, the next card on the square left. With one square open, the mean
// over every starter.
TEST(FairPlayerLastCards, ExactOverEveryRemainingDeal) {
    for (int seed : {3, 4}) {
        const Deck deck = ShuffledDeck(seed);
        for (int placed : {14, 15}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", placed " << placed);
            const SeenBoard board = BoardOf(deck, placed);
            const CardCode inHand = deck[placed];
            const std::vector<CardCode> unseen = CardsIn(UnseenCards(board, inHand));
            std::array<double, kSquares> expected{};
            for (int square = placed; square < kSquares; ++square) {
                SeenBoard next = board;
                next[square] = inHand;
                double sum = 0.0;
                int deals = 0;
                for (CardCode last : unseen) {
                    if (placed == 14) {
                        next[square == 14 ? 15 : 14] = last;
                    }
                    for (CardCode starter : unseen) {
                        if (placed == 14 ? starter != last : starter == last) {
                            sum += FinishedBoardTotal(next, placed == 14 ? starter : last);
                            ++deals;
                        }
                    }
                }
                expected[square] = sum / deals;
            }
            const GridPosition best = expected[15] > expected[placed] ? 15 : placed;
            const std::atomic<bool> stop{false};
            const FairChoice fixed = StaticFairChoice(board, inHand);
            const FairChoice searched = SearchFairChoice(board, inHand, 1, FairBudget{}, stop);
            for (int square = placed; square < kSquares; ++square) {
                EXPECT_NEAR(fixed.Expected[square], expected[square], 1e-9) << square;
                EXPECT_NEAR(searched.Expected[square], expected[square], 1e-9) << square;
            }
            EXPECT_EQ(fixed.Square, best);
            EXPECT_EQ(searched.Square, best);
            EXPECT_TRUE(searched.Exact);
        }
    }
}

TEST(FairPlayerChoice, EqualSquaresGoToTheLowest) {
    SeenBoard empty;
    empty.fill(kOpenSquare);
    const FairChoice choice = StaticFairChoice(empty, Card(5, kHearts));
    EXPECT_EQ(choice.Square, 0);
    for (int square = 1; square < kSquares; ++square) {
        EXPECT_EQ(choice.Expected[square], choice.Expected[0]);
    }
}

// Two decks that agree up to a move and differ after it (later cards and
// starter shuffled among themselves) must be played alike up to that move.
TEST(FairPlayerDeal, NeverSeesTheCardsToCome) {
    const std::atomic<bool> stop{false};
    FairBudget budget;
    budget.Samples = 4;
    budget.Candidates = 2;
    for (FairPlayerKind kind : {FairPlayerKind::Static, FairPlayerKind::Searching}) {
        for (int shown : {3, 9}) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(kind) << ", shown " << shown);
            const Deck deck = ShuffledDeck(100 + shown);
            Deck other = deck;
            std::reverse(other.begin() + shown, other.begin() + kMoves + 1);
            std::swap(other[kMoves], other[kMoves + 3]);
            const auto game = PlayFairDeal(deck, kind, budget, 7, stop);
            const auto otherGame = PlayFairDeal(other, kind, budget, 7, stop);
            ASSERT_TRUE(game && otherGame);
            for (int move = 1; move <= shown; ++move) {
                EXPECT_EQ(game->Arrangement[move], otherGame->Arrangement[move]) << move;
            }
            EXPECT_EQ(game->Total, testing_support::LaidOutTotal(deck, game->Arrangement))
                << "counted as the game counts it";
        }
    }
}

// A line's state for the corrections: its ranks in any order, whether its
// cards share one suit, and the open squares of the board; nothing to learn
// once the line is full or the board has one square left.
TEST(FairLineCorrections, KeysTellStatesApartAndIgnoreOrder) {
    using Cards = std::vector<CardCode>;
    auto key = [](const Cards& placed, int open) { return LineCorrections::KeyOf(placed, open); };
    const Cards fiveSevenHearts = {Card(5, kHearts), Card(7, kHearts)};
    const Cards sevenFiveHearts = {Card(7, kHearts), Card(5, kHearts)};
    const Cards fiveSevenMixed = {Card(5, kHearts), Card(7, kSpades)};
    const Cards fiveFive = {Card(5, kHearts), Card(5, kSpades)};
    EXPECT_EQ(key(fiveSevenHearts, 9), key(sevenFiveHearts, 9));
    EXPECT_NE(key(fiveSevenHearts, 9), key(fiveSevenMixed, 9));
    EXPECT_NE(key(fiveSevenMixed, 9), key(fiveFive, 9));
    EXPECT_NE(key(fiveSevenHearts, 9), key(fiveSevenHearts, 8));
    EXPECT_NE(key({}, 9), key({Card(5, kHearts)}, 9));
    EXPECT_EQ(key({Card(5, kHearts)}, 9), key({Card(5, kClubs)}, 9)) << "one card has no suit yet";

    const Cards full = {Card(1, kHearts), Card(2, kHearts), Card(3, kHearts), Card(4, kHearts)};
    EXPECT_EQ(key(full, 9), -1);
    EXPECT_EQ(key(fiveSevenHearts, 1), -1);
    EXPECT_EQ(key(fiveSevenHearts, 0), -1);

    // Every state of three cards has a key of its own.
    std::vector<bool> used(LineCorrections::kKeys, false);
    int states = 0;
    for (int a = 1; a <= 13; ++a) {
        for (int b = a; b <= 13; ++b) {
            for (int c = b; c <= 13; ++c) {
                for (bool oneSuit : {false, true}) {
                    if (oneSuit && (a == b || b == c)) {
                        continue;
                    }
                    const Cards three = {Card(a, kClubs), Card(b, oneSuit ? kClubs : kDiamonds),
                                         Card(c, oneSuit ? kClubs : kHearts)};
                    const int found = key(three, 5);
                    ASSERT_GE(found, 0);
                    EXPECT_FALSE(used[found]) << a << " " << b << " " << c << " " << oneSuit;
                    used[found] = true;
                    ++states;
                }
            }
        }
    }
    EXPECT_EQ(states, 455 + 286);
}

// What the corrections are for: the static player that measures with them
// scores more than the plain expectation over deals it was not trained on.
TEST(FairLineCorrections, TheLearnedOnesPlayBetterThanNone) {
    const std::atomic<bool> stop{false};
    FairBudget plain;
    plain.Corrections = &LineCorrections::None();
    int learnedSum = 0;
    int plainSum = 0;
    constexpr int kDeals = 200;
    for (int seed = 0; seed < kDeals; ++seed) {
        const Deck deck = ShuffledDeck(5000 + seed);
        learnedSum += PlayFairDeal(deck, FairPlayerKind::Static, FairBudget{}, 0, stop)->Total;
        plainSum += PlayFairDeal(deck, FairPlayerKind::Static, plain, 0, stop)->Total;
    }
    EXPECT_GT(learnedSum, plainSum + kDeals / 2) << "half a point a deal at least";
}

TEST(FairPlayerSearch, RepeatsForASeedAndStopsWhenAsked) {
    const Deck deck = ShuffledDeck(21);
    const SeenBoard board = BoardOf(deck, 6);
    const CardCode inHand = deck[6];
    FairBudget budget;
    budget.Samples = 6;
    const std::atomic<bool> running{false};
    const FairChoice first = SearchFairChoice(board, inHand, 42, budget, running);
    const FairChoice again = SearchFairChoice(board, inHand, 42, budget, running);
    EXPECT_EQ(first.Samples, 6);
    EXPECT_EQ(first.Expected, again.Expected);
    EXPECT_EQ(first.Square, again.Square);
    EXPECT_EQ(std::count(first.Searched.begin(), first.Searched.end(), true), budget.Candidates);
    EXPECT_TRUE(first.Searched[first.Square]);

    // Stopped before it starts: the static player's choice.
    const std::atomic<bool> stopped{true};
    const FairChoice early = SearchFairChoice(board, inHand, 42, budget, stopped);
    EXPECT_EQ(early.Samples, 0);
    EXPECT_EQ(early.Square, StaticFairChoice(board, inHand).Square);
    EXPECT_FALSE(PlayFairDeal(deck, FairPlayerKind::Static, budget, 42, stopped).has_value());

    // Stopped while it runs a budget it could never finish.
    std::atomic<bool> stop{false};
    budget.Samples = 1'000'000'000;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop = true;
    });
    const FairChoice cut = SearchFairChoice(board, inHand, 42, budget, stop);
    stopper.join();
    EXPECT_LT(cut.Samples, budget.Samples);
    ASSERT_GE(cut.Square, 6);
    EXPECT_EQ(board[cut.Square], kOpenSquare);
}

}  // namespace
}  // namespace gridwell
