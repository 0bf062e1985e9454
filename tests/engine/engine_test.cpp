// SPDX-License-Identifier: GPL-3.0-or-later
// One trial's mechanics on the engine's working copy, driven directly on the
// test's thread.
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/engine_test_support.h"

namespace gridwell {
namespace {

using namespace testing_support;

// Every call the engine makes into the scoring library, in order.
struct LibraryCall {
    const char* tally = nullptr;
    std::string tallyText;
    int16_t value = 0;               // IncrementCount
    std::array<int16_t, 5> ranks{};  // GetPreNibsTotal
    bool isTotal = false;
};

std::vector<LibraryCall> gCalls;

void RecordIncrement(char* tally, int16_t* value) {
    gCalls.push_back({tally, {}, *value, {}, false});
    ++tally[*value - 1];
}

int16_t RecordTotal(int16_t* ranks, char* tally, int16_t* suit) {
    gCalls.push_back(
        {tally, tally, *suit, {ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]}, true});
    tally[0] = 'x';  // whatever the library writes must not reach the engine's tallies
    return 1;
}

TEST(Engine, CallsTheLibraryInTheFixedOrderWithTheHandsCardsAndTallies) {
    gCalls.clear();
    Engine engine({&RecordIncrement, &RecordTotal}, &FixedClock);
    engine.GameNumber = 482;
    engine.ResetEngine(true);
    engine.Generator().ReseedFromClock();
    engine.ShuffleSearchOrder();
    int16_t total = 0;
    for (GridPosition square : engine.SearchOrder) {
        total = engine.PlaceEngineCard(square);
    }

    std::vector<std::pair<const char*, int16_t>> expected;
    for (int k = 1; k <= kMoves; ++k) {
        const MoveRecord& m = engine.EngineMoves[k];
        ASSERT_EQ(m.Card, engine.EngineDeck[k - 1]);
        ASSERT_EQ(m.Position, engine.SearchOrder[k - 1]);
        const char* row = engine.RowTally[m.Row].Data();
        const char* column = engine.ColumnTally[m.Column].Data();
        expected.insert(expected.end(),
                        {{row, m.Rank}, {column, m.Rank}, {row, m.Suit}, {column, m.Suit}});
    }
    for (int i = 1; i <= kHands; ++i) {
        const char* row = engine.RowTally[i].Data();
        const char* column = engine.ColumnTally[i].Data();
        expected.insert(expected.end(), {{row, engine.StarterRank},
                                         {column, engine.StarterRank},
                                         {row, engine.StarterSuit},
                                         {column, engine.StarterSuit}});
    }
    ASSERT_EQ(expected.size(), size_t{kIncrementCallsPerTrial});
    ASSERT_EQ(gCalls.size(), size_t{kIncrementCallsPerTrial + kTotalCallsPerTrial});
    for (size_t c = 0; c < expected.size(); ++c) {
        EXPECT_FALSE(gCalls[c].isTotal);
        EXPECT_EQ(gCalls[c].tally, expected[c].first) << "call " << c;
        EXPECT_EQ(gCalls[c].value, expected[c].second) << "call " << c;
    }
    for (int i = 1; i <= kHands; ++i) {
        for (HandKind kind : {HandKind::Row, HandKind::Column}) {
            const bool row = kind == HandKind::Row;
            const LibraryCall& call = gCalls[kIncrementCallsPerTrial + 2 * (i - 1) + (row ? 0 : 1)];
            const HandTally& tally = (row ? engine.RowTally : engine.ColumnTally)[i];
            const HandCardSlots& cards = (row ? engine.RowHandCards : engine.ColumnHandCards)[i];
            EXPECT_TRUE(call.isTotal);
            EXPECT_NE(call.tally, tally.Data()) << "the library gets a copy";
            EXPECT_EQ(call.tallyText, tally.Text());
            EXPECT_EQ(call.value, engine.StarterSuit);
            EXPECT_EQ(call.ranks,
                      (std::array<int16_t, 5>{cards[1].Rank, cards[2].Rank, cards[3].Rank,
                                              cards[4].Rank, engine.StarterRank}));
        }
    }
    for (int i = 1; i <= kHands; ++i) {
        EXPECT_NE(engine.RowTally[i].Text()[0], 'x');
        EXPECT_NE(engine.ColumnTally[i].Text()[0], 'x');
    }
    EXPECT_EQ(engine.EngineBoard[kHandSquare], engine.EngineDeck[16]);
    EXPECT_GE(total, 8);  // each hand 1 here, plus any nobs and heels
}

// The search's trial counts on tallies of its own, but hands the library
// the same values, ranks and tally contents in the same order as placing the
// cards one by one, and reaches the same total and arrangement.
TEST(Engine, PlayTrialMakesTheCallsOfPlacingCardByCard) {
    for (int32_t game : {2, 16, 482}) {
        Engine played({&RecordIncrement, &RecordTotal}, &FixedClock);
        Engine placed({&RecordIncrement, &RecordTotal}, &FixedClock);
        for (Engine* engine : {&played, &placed}) {
            engine->GameNumber = game;
            engine->ResetEngine(true);
        }
        const std::atomic<bool> running{true};
        for (int trial = 0; trial < 3; ++trial) {
            gCalls.clear();
            const std::optional<int16_t> total = played.PlayTrial(running);
            const std::vector<LibraryCall> playedCalls = gCalls;

            gCalls.clear();
            placed.ResetEngine(false);
            placed.Generator().ReseedFromClock();
            placed.ShuffleSearchOrder();
            int16_t placedTotal = 0;
            for (GridPosition square : placed.SearchOrder) {
                placedTotal = placed.PlaceEngineCard(square);
            }

            ASSERT_EQ(total, placedTotal) << "game " << game;
            EXPECT_EQ(played.PlacedSolution(), placed.PlacedSolution());
            ASSERT_EQ(playedCalls.size(), gCalls.size());
            for (size_t c = 0; c < gCalls.size(); ++c) {
                EXPECT_EQ(playedCalls[c].isTotal, gCalls[c].isTotal) << "call " << c;
                EXPECT_EQ(playedCalls[c].value, gCalls[c].value) << "call " << c;
                EXPECT_EQ(playedCalls[c].tallyText, gCalls[c].tallyText) << "call " << c;
                EXPECT_EQ(playedCalls[c].ranks, gCalls[c].ranks) << "call " << c;
            }
        }
    }
}

TEST(Engine, EngineDeckEqualsTheDealForEveryGameNumber) {
    Engine engine(FakeTallyx::Functions());
    Random random;
    for (int32_t game = 1; game <= kHighestGameNumber; ++game) {
        engine.GameNumber = game;
        engine.ResetEngine(true);
        ASSERT_EQ(engine.EngineDeck, DeckFromGameNumber(game, random)) << "game " << game;
    }
}

TEST(Engine, ResetBetweenTrialsClearsTheTrialAndKeepsTheDeal) {
    Engine engine(FakeTallyx::Functions(), &FixedClock);
    engine.GameNumber = 7;
    engine.ResetEngine(true);
    const Deck deck = engine.EngineDeck;
    for (GridPosition square : engine.SearchOrder) {
        engine.PlaceEngineCard(square);
    }
    engine.ResetEngine(false);
    const Engine fresh(FakeTallyx::Functions());
    EXPECT_EQ(engine.EngineDeck, deck);
    EXPECT_EQ(engine.EngineCardIndex, 0);
    EXPECT_EQ(engine.MoveCount, 0);
    EXPECT_EQ(engine.EngineBoard, fresh.EngineBoard);
    EXPECT_EQ(engine.RowTally, fresh.RowTally);
    EXPECT_EQ(engine.ColumnTally, fresh.ColumnTally);
    EXPECT_EQ(engine.RowHandCards, fresh.RowHandCards);
    EXPECT_EQ(engine.ColumnHandCards, fresh.ColumnHandCards);
    EXPECT_EQ(engine.RowCardCount, fresh.RowCardCount);
    EXPECT_EQ(engine.ColumnCardCount, fresh.ColumnCardCount);
    EXPECT_EQ(engine.StarterRank, 0);
    EXPECT_EQ(engine.StarterSuit, 0);
    EXPECT_EQ(engine.NobsRow, 0);
    EXPECT_EQ(engine.NobsColumn, 0);
}

TEST(Engine, ShufflingKeepsAPermutationThatKeepsChanging) {
    Engine engine(FakeTallyx::Functions(), &FixedClock);
    std::set<SearchOrderEntries> orders;
    for (int trial = 0; trial < 200; ++trial) {
        engine.Generator().ReseedFromClock();
        engine.ShuffleSearchOrder();
        SearchOrderEntries sorted = engine.SearchOrder;
        std::sort(sorted.begin(), sorted.end());
        for (GridPosition p = 0; p < kSquares; ++p) {
            ASSERT_EQ(sorted[p], p);
        }
        orders.insert(engine.SearchOrder);
    }
    EXPECT_GT(orders.size(), 190u);
}

TEST(Engine, AJackStarterAddsTwoAndNoHandGetsTheRightJack) {
    FakeTallyx::Reset({0});
    Engine engine(FakeTallyx::Functions(), &FixedClock);
    engine.GameNumber = GameWithJackStarter();
    engine.ResetEngine(true);
    int16_t total = 0;
    for (GridPosition square : engine.SearchOrder) {
        total = engine.PlaceEngineCard(square);
    }
    EXPECT_EQ(engine.StarterRank, 11);
    EXPECT_EQ(engine.NobsRow, 0);
    EXPECT_EQ(engine.NobsColumn, 0);
    EXPECT_EQ(total, 2);
}

// The right jack scores in its row and in its column, also where their
// numbers are equal.
class RightJackSquare : public ::testing::TestWithParam<GridPosition> {};

TEST_P(RightJackSquare, ScoresInItsRowAndItsColumn) {
    FakeTallyx::Reset({0});
    const GridPosition target = GetParam();
    // A game whose right jack is among the sixteen placed cards.
    int32_t game = 1;
    int jackIndex = -1;
    for (;; ++game) {
        const Deck deck = DeckOf(game);
        const auto jack =
            std::find(deck.begin(), deck.begin() + 16, NobsJackOf(SuitCodeOf(deck[16])));
        if (jack != deck.begin() + 16) {
            jackIndex = static_cast<int>(jack - deck.begin());
            break;
        }
    }
    Engine engine(FakeTallyx::Functions());
    engine.GameNumber = game;
    engine.ResetEngine(true);
    SearchOrderEntries order = engine.SearchOrder;
    std::swap(order[jackIndex], order[target]);
    int16_t total = 0;
    for (GridPosition square : order) {
        total = engine.PlaceEngineCard(square);
    }
    EXPECT_EQ(engine.NobsRow, RowOf(target));
    EXPECT_EQ(engine.NobsColumn, ColumnOf(target));
    EXPECT_EQ(total, 2);
    for (int16_t i = 1; i <= kHands; ++i) {
        EXPECT_EQ(engine.ScoreEngineHand(HandKind::Row, i), i == RowOf(target) ? 1 : 0);
        EXPECT_EQ(engine.ScoreEngineHand(HandKind::Column, i), i == ColumnOf(target) ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Squares, RightJackSquare, ::testing::Values(0, 5, 10, 15, 6, 12));

}  // namespace
}  // namespace gridwell
