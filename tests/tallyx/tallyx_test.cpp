// SPDX-License-Identifier: GPL-3.0-or-later
// "Tallyx.dll" must count every hand exactly as the game's own scorer does,
// less the right jack, and leave the process when released.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <type_traits>
#include <vector>

#include "engine/tallyx_library.h"
#include "game/game_state.h"
#include "scoring/hand_scorer.h"
#include "tallyx/tally_tables.h"
#include "tallyx/tallyx.h"

namespace gridwell {
namespace {

// Compares the loaded Tallyx library with the game's own scorer, first over every hand and
// starter, then over boards laid out as in play. The fixture loads the library once for its suite,
// and its helpers reach the two exports through the loaded function pointers. Cards are counted
// into a tally first, and the total is then asked from that tally, the ranks and the starter's
// suit. The later tests cover refused values, the rank keys and unloading. These two assertions
// stop the build if the library's declarations drift from the pointer types the loader uses.
static_assert(std::is_same_v<decltype(&IncrementCount), IncrementCountFunction>);
static_assert(std::is_same_v<decltype(&GetPreNibsTotal), GetPreNibsTotalFunction>);

// One load is shared by the suite because loading for each test would gain nothing. SetUp's fatal
// assertion keeps a test body from running when the load failed, so no test calls through function
// pointers that were not found.
class TallyxLibrary : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { load_ = LoadTallyx(GRIDWELL_TALLYX_FOLDER); }
    static void TearDownTestSuite() { ReleaseLibrary(load_.Library); }
    void SetUp() override { ASSERT_TRUE(load_.Ok()) << load_.Error << ": " << load_.Detail; }

    // The export takes the value by address. It gets the address of this parameter's copy, so
    // nothing it did there could reach the caller.
    static void Count(HandTally& tally, int16_t value) {
        load_.Functions.IncrementCount(tally.Data(), &value);
    }
    static void CountCard(HandTally& tally, CardCode card) {
        Count(tally, RankOf(card));
        Count(tally, SuitCodeOf(card));
    }
    // Ranks and tally come in by value, so a call cannot disturb the caller's copies. The test
    // that the tally is left alone therefore calls the export directly.
    static int16_t PreNibsTotal(std::array<int16_t, 5> ranks, HandTally tally, int16_t suit) {
        return load_.Functions.GetPreNibsTotal(ranks.data(), tally.Data(), &suit);
    }

    static TallyxLoad load_;
};

TallyxLoad TallyxLibrary::load_;

// Every four cards with every starter, counted by the game's own ScoreHand as
// row 1 of a board whose right jack is not on it.
TEST_F(TallyxLibrary, AgreesWithScoreHandOnEveryHandAndStarter) {
    GameState state;
    // Hand numbers start at 1, so 0 matches no row or column and ScoreHand gives no point for the
    // right jack, which the library leaves out too.
    state.NobsRow = 0;
    state.NobsColumn = 0;
    HandCardSlots& slots = state.RowHandCards[1];
    int64_t hands = 0;
    int failures = 0;
    std::array<CardCode, 5> cards{};
    // Each card starts above the one before it, so every set of four comes up once, whatever its
    // order: 270,725 sets.
    for (cards[0] = 0; cards[0] < 52; ++cards[0]) {
        for (cards[1] = cards[0] + 1; cards[1] < 52; ++cards[1]) {
            for (cards[2] = cards[1] + 1; cards[2] < 52; ++cards[2]) {
                for (cards[3] = cards[2] + 1; cards[3] < 52; ++cards[3]) {
                    HandTally four;
                    HandTally fourByTheGame;
                    for (int i = 0; i < 4; ++i) {
                        CountCard(four, cards[i]);
                        fourByTheGame.AddToCount(RankOf(cards[i]), 1);
                        fourByTheGame.AddToCount(SuitCodeOf(cards[i]), 1);
                        slots[i + 1] = {RankOf(cards[i]), SuitGlyphOf(SuitCodeOf(cards[i]))};
                    }
                    // A wrong tally would spoil every total drawn from it, so this ends the test
                    // at once, while wrong totals further down are counted and the loop goes on.
                    ASSERT_EQ(four.Text(), fourByTheGame.Text());
                    for (cards[4] = 0; cards[4] < 52; ++cards[4]) {
                        if (std::find(cards.begin(), cards.begin() + 4, cards[4]) !=
                            cards.begin() + 4) {
                            continue;
                        }
                        ++hands;
                        // The four cards are counted once and copied for each starter. The
                        // reference matters: ScoreHand reads this same tally from the state.
                        HandTally& tally = state.RowTally[1];
                        tally = four;
                        CountCard(tally, cards[4]);
                        state.StarterRank = RankOf(cards[4]);
                        state.StarterSuit = SuitCodeOf(cards[4]);
                        slots[5] = {state.StarterRank, SuitGlyphOf(state.StarterSuit)};
                        const std::array<int16_t, 5> ranks = {slots[1].Rank, slots[2].Rank,
                                                              slots[3].Rank, slots[4].Rank,
                                                              slots[5].Rank};
                        const int16_t expected = ScoreHand(state, HandKind::Row, 1);
                        const int16_t got = PreNibsTotal(ranks, tally, state.StarterSuit);
                        // The count goes up on every mismatch, but only the first ten are printed.
                        if (got != expected && ++failures <= 10) {
                            ADD_FAILURE() << "cards " << cards[0] << " " << cards[1] << " "
                                          << cards[2] << " " << cards[3] << " starter " << cards[4]
                                          << ": " << got << " != " << expected;
                        }
                    }
                }
            }
        }
    }
    // 270,725 sets of four times the 48 cards left as starter. This shows that the loops skipped
    // nothing.
    EXPECT_EQ(hands, 12'994'800);
    EXPECT_EQ(failures, 0);
}

TEST_F(TallyxLibrary, WithTheRightJackItGivesScoreHandOnLaidOutBoards) {
    GameState state;
    std::mt19937 layout(20240611);
    std::array<GridPosition, kSquares> squares{};
    std::iota(squares.begin(), squares.end(), GridPosition{0});
    for (int32_t game = 1; game <= 20000; ++game) {
        state.GameNumberChosen = true;
        // The remainder plus 1 stays within 1 to kHighestGameNumber, and the step of 163 spreads
        // the games over that range.
        state.ChosenGameNumber = game * 163 % kHighestGameNumber + 1;
        state.ResetGame(true);
        std::shuffle(squares.begin(), squares.end(), layout);
        for (GridPosition p : squares) {
            state.PlaceCardFromSolution(p);
        }
        for (HandKind kind : {HandKind::Row, HandKind::Column}) {
            const bool row = kind == HandKind::Row;
            for (int16_t index = 1; index <= kHands; ++index) {
                const HandCardSlots& cards =
                    (row ? state.RowHandCards : state.ColumnHandCards)[index];
                const HandTally& tally = (row ? state.RowTally : state.ColumnTally)[index];
                const std::array<int16_t, 5> ranks = {cards[1].Rank, cards[2].Rank, cards[3].Rank,
                                                      cards[4].Rank, cards[5].Rank};
                // The jack lies in one row and one column, so both of those hands get the extra
                // point. With NobsRow at 0 it is not on the board and no hand does.
                const bool rightJack =
                    state.NobsRow != 0 && index == (row ? state.NobsRow : state.NobsColumn);
                ASSERT_EQ(PreNibsTotal(ranks, tally, state.StarterSuit) + (rightJack ? 1 : 0),
                          ScoreHand(state, kind, index))
                    << "game " << state.GameNumber << " " << HandKindName(kind) << " " << index;
            }
        }
    }
}

TEST_F(TallyxLibrary, CountsTheWayTheGameCountsAndRefusesWhatIsNoCard) {
    HandTally tally;
    for (int16_t value : {1, 13, 13, 15, 18, 18, 18}) {
        Count(tally, value);
    }
    // Value v is counted in digit v, from 1: one ace, two kings in digit 13, one card in digit 15
    // and three in digit 18.
    EXPECT_EQ(tally.Text(), "100000000000201003");
    // Not a rank or a suit code: nothing changes, nothing outside is touched.
    for (int16_t value : {0, 14, 19, -1, 32767, -32768}) {
        Count(tally, value);
    }
    // 14 is the telling case: it has a digit inside the tally, between the ranks and the suits, so
    // a check of the bounds alone would let it through.
    EXPECT_EQ(tally.Text(), "100000000000201003");
    HandTally full("900000000000000000");
    Count(full, 1);
    // One digit cannot show ten, so a count of 9 stays at 9.
    EXPECT_EQ(full.Text(), "900000000000000000");
}

TEST_F(TallyxLibrary, OrderOfTheRanksDoesNotMatterAndTheTallyIsLeftAlone) {
    // 5C 5D 5H JS with starter 5S: 28 without the right jack.
    HandTally tally;
    for (CardCode card : {CardOf(5, kClubs), CardOf(5, kDiamonds), CardOf(5, kHearts),
                          CardOf(11, kSpades), CardOf(5, kSpades)}) {
        CountCard(tally, card);
    }
    std::array<int16_t, 5> ranks = {5, 5, 5, 11, 5};
    // next_permutation reaches every order only from the sorted one. With four equal fives that
    // makes five orders, one for each place of the jack.
    std::sort(ranks.begin(), ranks.end());
    do {
        HandTally given = tally;
        int16_t suit = kSpades;
        // Six pairs give 12, the four ways to take three fives give 8, and the jack with each five
        // gives 8.
        ASSERT_EQ(load_.Functions.GetPreNibsTotal(ranks.data(), given.Data(), &suit), 28);
        ASSERT_EQ(given, tally);
    } while (std::next_permutation(ranks.begin(), ranks.end()));
}

TEST_F(TallyxLibrary, WhatIsNotAHandCountsNothing) {
    const HandTally tally("111110000000000500");
    // The run gives 5, the fifteen 2 and the flush 5. Each call below changes one argument of this
    // one, so a 0 can only come from that argument.
    EXPECT_EQ(PreNibsTotal({1, 2, 3, 4, 5}, tally, kHearts), 12);  // run, fifteen, flush
    EXPECT_EQ(PreNibsTotal({0, 2, 3, 4, 5}, tally, kHearts), 0);
    EXPECT_EQ(PreNibsTotal({1, 2, 3, 4, 14}, tally, kHearts), 0);
    EXPECT_EQ(PreNibsTotal({1, 2, 3, 4, -32768}, tally, kHearts), 0);
    EXPECT_EQ(PreNibsTotal({1, 2, 3, 4, 5}, tally, 14), 0);
    EXPECT_EQ(PreNibsTotal({1, 2, 3, 4, 5}, tally, 19), 0);
}

TEST(TallyxTables, EverySetOfFiveRanksHasAKeyOfItsOwn) {
    std::set<uint32_t> keys;
    int sets = 0;
    std::array<int16_t, 5> r{};
    for (r[0] = 1; r[0] <= 13; ++r[0]) {
        for (r[1] = r[0]; r[1] <= 13; ++r[1]) {
            for (r[2] = r[1]; r[2] <= 13; ++r[2]) {
                for (r[3] = r[2]; r[3] <= 13; ++r[3]) {
                    for (r[4] = r[3]; r[4] <= 13; ++r[4]) {
                        // The ranks never fall from r[0] to r[4], so equal ends mean five of one
                        // rank, which a deck cannot deal. That takes 13 from the 6,188 sets and
                        // leaves 6,175.
                        if (r[0] == r[4]) {
                            continue;
                        }
                        ++sets;
                        const uint32_t key = tallyx::RankKey(r.data());
                        ASSERT_LT(key, tallyx::kRankKeyCount);
                        // insert reports false for a key already present, which would mean two
                        // different sets of ranks sharing it.
                        ASSERT_TRUE(keys.insert(key).second);
                    }
                }
            }
        }
    }
    EXPECT_EQ(sets, 6175);
}

TEST(TallyxRelease, TheLibraryLeavesTheProcessWhenReleased) {
    // This test loads its own copy and stays outside the fixture, because unloading would pull the
    // functions from under the fixture's tests.
    const TallyxLoad load = LoadTallyx(GRIDWELL_TALLYX_FOLDER);
    ASSERT_TRUE(load.Ok()) << load.Detail;
    EXPECT_TRUE(IsLibraryLoaded("Tallyx.dll"));
    EXPECT_TRUE(ReleaseLibraryUntilUnloaded("Tallyx.dll"));
    EXPECT_FALSE(IsLibraryLoaded("Tallyx.dll"));
    // Only the two exports leave it, not the counting rules linked into it.
    const LibraryLoad again = LoadLibraryFile(std::string(GRIDWELL_TALLYX_FOLDER) + "Tallyx.dll");
    // The checks above ended with the library gone, so it is loaded afresh here, and the last line
    // releases this handle again.
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(FindExport(again.Library, "_ZN8gridwell15CountRankPointsERKSt5arrayIsLm5EE").Address,
              nullptr);
    EXPECT_TRUE(ReleaseLibrary(again.Library));
}

}  // namespace
}  // namespace gridwell
