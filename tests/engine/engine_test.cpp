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
    // Compared by address only, to tell which hand a call belongs to.
    const char* tally = nullptr;
    // A copy taken at the moment of a total call, since later calls may change the buffer;
    // increment calls leave it empty.
    std::string tallyText;
    int16_t value = 0;               // IncrementCount
    std::array<int16_t, 5> ranks{};  // GetPreNibsTotal
    bool isTotal = false;
};

// Global because the recorders below are plain functions with no object to write to. Clear it
// before each game, or the calls of the previous one shift every index.
std::vector<LibraryCall> gCalls;

// Logs the call and then really counts, so that the text seen by a later total call can be
// compared with a tally built independently. Values count from 1: a value of 3 raises the
// character at index 2.
void RecordIncrement(char* tally, int16_t* value) {
    gCalls.push_back({tally, {}, *value, {}, false});
    ++tally[*value - 1];
}

// Reads exactly five ranks and needs a null-terminated tally, because the text is copied up to the
// terminator. The constant 1 makes the hands' share of a trial's total simply the number of hands.
int16_t RecordTotal(int16_t* ranks, char* tally, int16_t* suit) {
    gCalls.push_back(
        {tally, tally, *suit, {ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]}, true});
    return 1;
}

// What one hand is handed: its tally, which the library reads, and its
// ranks in the order the cards were placed, the starter last.
struct ExpectedHand {
    HandTally tally;
    std::vector<int16_t> ranks;
    // Must be called in placement order: the tally would not notice a swap, but the ranks are
    // compared position by position.
    void Add(Rank rank, SuitCode suit) {
        tally.AddToCount(rank, 1);
        tally.AddToCount(suit, 1);
        ranks.push_back(rank);
    }
};

TEST(Engine, CallsTheLibraryInTheFixedOrderWithTheHandsCardsAndTallies) {
    for (int32_t game : {2, 16, 482}) {
        SCOPED_TRACE(game);
        gCalls.clear();
        Engine engine({&RecordIncrement, &RecordTotal}, &FixedClock);
        engine.GameNumber = game;
        engine.ResetEngine(true);
        const std::atomic<bool> running{true};
        const std::optional<int16_t> total = engine.PlayTrial(running);
        const Solution solution = engine.PlacedSolution();
        // Stops the test here on a wrong count, since the checks below index the log without a
        // bounds check.
        ASSERT_EQ(gCalls.size(), size_t{kIncrementCallsPerTrial + kTotalCallsPerTrial});

        // Hands 0..3 are rows 1..4, 4..7 columns 1..4. A hand's calls must
        // all reach one tally of its own.
        std::array<ExpectedHand, 2 * kHands> hands;
        std::array<const char*, 2 * kHands> tallyOf{};
        size_t call = 0;
        // Consumes the next four logged calls for one card: rank to row, rank to column, suit to
        // row, suit to column. The first call seen for a hand fixes its tally address, and later
        // ones must match it.
        auto expectCard = [&](int row, int column, CardCode card) {
            const std::pair<int, int16_t> expected[] = {{row, RankOf(card)},
                                                        {column, RankOf(card)},
                                                        {row, SuitCodeOf(card)},
                                                        {column, SuitCodeOf(card)}};
            for (const auto& [hand, value] : expected) {
                const LibraryCall& made = gCalls[call++];
                EXPECT_FALSE(made.isTotal) << "call " << call;
                EXPECT_EQ(made.value, value) << "call " << call;
                if (tallyOf[hand] == nullptr) {
                    tallyOf[hand] = made.tally;
                }
                EXPECT_EQ(made.tally, tallyOf[hand]) << "call " << call;
            }
            hands[row].Add(RankOf(card), SuitCodeOf(card));
            hands[column].Add(RankOf(card), SuitCodeOf(card));
        };
        for (int k = 0; k < kSquares; ++k) {
            // Entry k + 1 of the solution belongs to deck card k. Rows and columns count from 1,
            // so row 2, column 3 means hands 1 and 4 + 3 - 1 = 6.
            const GridPosition square = solution[k + 1];
            expectCard(RowOf(square) - 1, kHands + ColumnOf(square) - 1, engine.EngineDeck[k]);
        }
        const CardCode starter = engine.EngineDeck[kSquares];
        // The starter belongs to all hands and comes after the placed cards, which also puts its
        // rank last in each hand.
        for (int i = 0; i < kHands; ++i) {
            expectCard(i, kHands + i, starter);
        }
        // A set drops duplicates, so equal sizes mean no two hands shared a tally.
        EXPECT_EQ(std::set<const char*>(tallyOf.begin(), tallyOf.end()).size(), tallyOf.size());

        for (int i = 0; i < kHands; ++i) {
            // Totals alternate between rows and columns: hands 0, 4, 1, 5, 2, 6, 3, 7.
            for (int hand : {i, kHands + i}) {
                const LibraryCall& made = gCalls[call++];
                ASSERT_TRUE(made.isTotal);
                EXPECT_EQ(made.tally, tallyOf[hand]);
                EXPECT_EQ(made.tallyText, hands[hand].tally.Text()) << "hand " << hand;
                EXPECT_EQ(made.value, SuitCodeOf(starter));
                EXPECT_EQ(std::vector<int16_t>(made.ranks.begin(), made.ranks.end()),
                          hands[hand].ranks);
            }
        }

        // Each hand scores 1 here; the right jack among the placed cards adds
        // 1 in its row and 1 in its column, a jack starter 2.
        const bool jackPlaced =
            std::find(engine.EngineDeck.begin(), engine.EngineDeck.begin() + kSquares,
                      NobsJackOf(SuitCodeOf(starter))) != engine.EngineDeck.begin() + kSquares;
        // Eight hands give 8; a placed right jack makes it 10, and so does a jack starter. Both
        // cannot apply, as the right jack is then the starter itself.
        EXPECT_EQ(total, 2 * kHands + (jackPlaced ? 2 : 0) +
                             (RankOf(starter) == kJack ? kHeelsPoints : 0));
    }
}

TEST(Engine, EngineDeckEqualsTheDealForEveryGameNumber) {
    Engine engine(FakeTallyx::Functions());
    // Shared by all games, like the engine, so a deal that depended on what an earlier game left
    // behind would show up as a mismatch.
    Random random;
    for (int32_t game = 1; game <= kHighestGameNumber; ++game) {
        engine.GameNumber = game;
        engine.ResetEngine(true);
        ASSERT_EQ(engine.EngineDeck, DeckFromGameNumber(game, random)) << "game " << game;
    }
}

TEST(Engine, ResetBetweenTrialsForgetsTheArrangementAndKeepsTheDeal) {
    Engine engine(FakeTallyx::Functions(), &FixedClock);
    engine.GameNumber = 7;
    engine.ResetEngine(true);
    const Deck deck = engine.EngineDeck;
    const std::atomic<bool> running{true};
    ASSERT_TRUE(engine.PlayTrial(running).has_value());
    // Without this the last check would also pass if the trial had placed nothing.
    EXPECT_NE(engine.PlacedSolution(), Solution{});
    engine.ResetEngine(false);
    EXPECT_EQ(engine.EngineDeck, deck);
    EXPECT_EQ(engine.PlacedSolution(), Solution{});
}

TEST(Engine, ShufflingKeepsAPermutationThatKeepsChanging) {
    Engine engine(FakeTallyx::Functions(), &FixedClock);
    std::set<SearchOrderEntries> orders;
    for (int trial = 0; trial < 200; ++trial) {
        engine.Generator().ReseedFromClock();
        engine.ShuffleSearchOrder();
        // Sorts a copy to leave the engine's order alone. In a permutation of the squares, sorted
        // position p holds exactly p.
        SearchOrderEntries sorted = engine.SearchOrder;
        std::sort(sorted.begin(), sorted.end());
        for (GridPosition p = 0; p < kSquares; ++p) {
            ASSERT_EQ(sorted[p], p);
        }
        orders.insert(engine.SearchOrder);
    }
    // Tolerates at most 9 repeats among the 200 shuffles.
    EXPECT_GT(orders.size(), 190u);
}

TEST(Engine, AJackStarterAddsTwoAndNoHandGetsTheRightJack) {
    FakeTallyx::Reset({0});
    Engine engine(FakeTallyx::Functions(), &FixedClock);
    engine.GameNumber = GameWithJackStarter();
    engine.ResetEngine(true);
    const std::atomic<bool> running{true};
    // The expected total is the starter's points alone, so any point for a right jack in a hand
    // would break it.
    EXPECT_EQ(engine.PlayTrial(running), kHeelsPoints);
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
        // Index 16 is the starter, so the search covers indexes 0 to 15 only. The loop has no
        // upper limit and ends at the first game that qualifies.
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
    // Sends the jack to the target square while keeping the order a permutation. This relies on
    // entry `target` holding `target` after the reset, which the last check confirms.
    std::swap(engine.SearchOrder[jackIndex], engine.SearchOrder[target]);
    const std::atomic<bool> running{true};
    EXPECT_EQ(engine.PlaySearchOrder(running), 2);
    EXPECT_EQ(engine.PlacedSolution()[jackIndex + 1], target);
}

// Squares run row by row, so 0, 5, 10 and 15 have equal row and column numbers, while 6 is row 2,
// column 3 and 12 is row 4, column 1.
INSTANTIATE_TEST_SUITE_P(Squares, RightJackSquare, ::testing::Values(0, 5, 10, 15, 6, 12));

}  // namespace
}  // namespace gridwell
