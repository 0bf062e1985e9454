// SPDX-License-Identifier: GPL-3.0-or-later
// The deal and the generator behind it. A game number is a promise to the
// player: the pinned decks below must never change.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "game/deal.h"

namespace gridwell {
namespace {

struct PinnedDeal {
    int32_t gameNumber;
    Deck deck;
};

// Generated once from the shipped generator; a change here breaks every saved
// history and every game number a player wrote down.
const PinnedDeal kPinnedDeals[] = {
    {1, {7,  12, 1,  18, 8,  34, 32, 46, 47, 26, 43, 25, 23, 2,  0,  27, 6,  24,
         37, 33, 50, 45, 11, 15, 44, 35, 5,  10, 49, 42, 20, 38, 39, 17, 48, 9,
         16, 40, 4,  41, 29, 51, 36, 28, 3,  13, 14, 31, 22, 19, 21, 30}},
    {2, {15, 48, 24, 16, 30, 40, 8,  9,  20, 27, 45, 12, 11, 6,  10, 17, 32, 3,
         23, 46, 33, 26, 51, 28, 4,  39, 25, 41, 43, 29, 50, 18, 42, 21, 34, 31,
         2,  38, 13, 49, 5,  36, 37, 0,  44, 47, 7,  22, 19, 1,  14, 35}},
    {482, {13, 29, 42, 26, 22, 30, 33, 7,  49, 21, 38, 0,  16, 48, 17, 24, 5, 1,
           51, 34, 11, 23, 18, 3,  47, 37, 2,  15, 6,  20, 39, 12, 35, 14, 4, 45,
           41, 27, 40, 43, 36, 28, 32, 50, 44, 19, 46, 31, 25, 10, 8,  9}},
    {500000, {6,  1,  9,  29, 10, 46, 21, 26, 4,  38, 22, 33, 27, 47, 50, 19, 16, 43,
              5,  49, 51, 18, 24, 48, 41, 12, 25, 31, 15, 17, 20, 13, 40, 28, 23, 11,
              36, 42, 7,  8,  3,  2,  35, 34, 45, 37, 44, 32, 0,  39, 14, 30}},
    {500001, {21, 4,  49, 5,  1,  14, 32, 44, 30, 23, 12, 18, 13, 3,  34, 17, 46, 41,
              50, 25, 43, 8,  2,  51, 29, 16, 6,  24, 11, 26, 36, 19, 31, 7,  39, 0,
              47, 20, 45, 42, 40, 33, 9,  28, 10, 22, 27, 37, 38, 48, 15, 35}},
};

void PrintTo(const PinnedDeal& deal, std::ostream* os) {
    *os << "game " << deal.gameNumber;
}

class PinnedDealTest : public ::testing::TestWithParam<PinnedDeal> {};

TEST_P(PinnedDealTest, ChosenNumberGivesThePinnedDeck) {
    DealState deal;
    deal.GameNumberChosen = true;
    deal.ChosenGameNumber = GetParam().gameNumber;
    Random random;
    random.ReseedFromClock();  // whatever came before must not matter
    DealCards(deal, random);
    EXPECT_EQ(deal.GameNumber, GetParam().gameNumber);
    EXPECT_EQ(deal.ChosenGameNumber, GetParam().gameNumber);
    EXPECT_EQ(deal.CardIndex, 0);
    EXPECT_EQ(deal.DeckOrder, GetParam().deck);
}

INSTANTIATE_TEST_SUITE_P(GameNumbers, PinnedDealTest, ::testing::ValuesIn(kPinnedDeals),
                         [](const auto& info) {
                             return "Game" + std::to_string(info.param.gameNumber);
                         });

TEST(Deal, EveryDealIsAPermutationWhoseLastCardIsTheOneNeverDrawn) {
    Random random;
    for (int32_t game = 1; game <= 2000; ++game) {
        const Deck deck = DeckFromGameNumber(game, random);
        std::set<CardCode> seen(deck.begin(), deck.end());
        ASSERT_EQ(seen.size(), 52u) << "game " << game;
        ASSERT_EQ(*seen.begin(), 0);
        ASSERT_EQ(*seen.rbegin(), 51);
        // Entry 51 is the lowest code the draws missed, and they missed one only.
        Deck sorted = deck;
        std::sort(sorted.begin(), sorted.begin() + 51);
        ASSERT_TRUE(std::binary_search(sorted.begin(), sorted.begin() + 51, deck[51]) == false);
    }
}

// A hand-edited history can hand the deal any 32-bit number; -2147483648 once
// overflowed when the deal negated it for the seed. Each still deals a deck.
TEST(Deal, EveryThirtyTwoBitNumberDealsWithoutOverflow) {
    Random random;
    for (const int32_t game : {INT32_MIN, INT32_MIN + 1, -1, 0, INT32_MAX}) {
        const Deck deck = DeckFromGameNumber(game, random);
        EXPECT_EQ(std::set<CardCode>(deck.begin(), deck.end()).size(), 52u) << game;
    }
}

TEST(Deal, RandomDealSetsBothNumbersAndDiffersBetweenCalls) {
    Random random;
    std::set<int32_t> numbers;
    for (int i = 0; i < 20; ++i) {
        DealState deal;
        DealCards(deal, random);
        EXPECT_GE(deal.GameNumber, 1);
        EXPECT_LE(deal.GameNumber, kHighestGameNumber + 1);
        EXPECT_EQ(deal.ChosenGameNumber, deal.GameNumber);
        Random fresh;
        EXPECT_EQ(deal.DeckOrder, DeckFromGameNumber(deal.GameNumber, fresh));
        numbers.insert(deal.GameNumber);
    }
    EXPECT_GT(numbers.size(), 15u);
}

TEST(Deal, GameNumberFromDrawCoversTheEnds) {
    EXPECT_EQ(GameNumberFromDraw(0.0f), 1);
    EXPECT_EQ(GameNumberFromDraw(0.0000009f), 1);
    EXPECT_EQ(GameNumberFromDraw(0.000001f), 1);  // 0.5 rounds to even: 0
    EXPECT_EQ(GameNumberFromDraw(0.000003f), 3);  // 1.5 rounds to even: 2
    EXPECT_EQ(GameNumberFromDraw(1.0f - 1.0f / 16777216.0f), kHighestGameNumber + 1);
}

// A clock that never moves: reseeding must still give a new stream each call,
// because the search reseeds before every trial, thousands of times a second.
uint64_t FrozenClock() {
    return 42;
}

TEST(Random, ClockReseedsDifferEvenWithinOneTick) {
    Random random(&FrozenClock);
    std::set<float> firstDraws;
    for (int i = 0; i < 1000; ++i) {
        random.ReseedFromClock();
        firstDraws.insert(random.Draw());
    }
    EXPECT_GT(firstDraws.size(), 990u);
}

TEST(Random, NegativeSeedFixesTheStreamAndDrawsStayBelowOne) {
    Random a;
    Random b;
    a.ReseedFromClock();
    EXPECT_EQ(a.Reseed(-7), b.Reseed(-7));
    float highest = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float x = a.Draw();
        ASSERT_EQ(x, b.Draw());
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
        highest = std::max(highest, x);
    }
    EXPECT_GT(highest, 0.999f);
}

// The search draws its squares with DrawSquare; it must stay the square the
// floating-point formula names, or the shuffle quietly changes.
TEST(Random, DrawSquareIsTheIntegerPartOfSixteenDraws) {
    Random a;
    Random b;
    a.Reseed(-482);
    b.Reseed(-482);
    std::array<int, 16> seen{};
    for (int i = 0; i < 100000; ++i) {
        const int square = a.DrawSquare();
        ASSERT_EQ(square, static_cast<int>(b.Draw() * 16.0f));
        ++seen[square];
    }
    EXPECT_GT(*std::min_element(seen.begin(), seen.end()), 5000);
}

}  // namespace
}  // namespace gridwell
